/*
 * Checks the orthographic camera's conversion between world units and screen pixels in both
 * directions. Each case builds a fresh world with its own screen size, camera position and view
 * size, so nothing carries over. Screen y runs downwards while world y runs upwards, so the top
 * edge of the view is pixel row 0.
 */
#include "engine/render/camera.hpp"

#include <gtest/gtest.h>

#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

TEST(Camera, WorldScreenRoundTripAtThreeAspectRatios) {
    struct Case {
        int width, height;
        Vec3 camera;
        // Half the height of the view in world units: size 5 on 720 rows gives 72 pixels per unit,
        // so the point (1, 2) lands at (712, 216) in the first case.
        float size;
    } cases[] = {
        {1280, 720, {0, 0, -10}, 5},
        {2340, 1080, {12.5f, -3, -10}, 7},
        {1024, 768, {-4, 2, -10}, 3.5f},
    };
    for (const Case& c : cases) {
        TestWorld t;
        t.world.input.screenWidth = c.width;
        t.world.input.screenHeight = c.height;
        GameObject* go = t.world.CreateObject("Main Camera");
        go->tag = "MainCamera";
        go->transform.localPosition = c.camera;
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = c.size;
        ASSERT_EQ(Camera::Main(), cam);

        // The camera's position is the screen centre; the top edge is size units above.
        Vec3 centre = cam->WorldToScreen({c.camera.x, c.camera.y, 0});
        EXPECT_NEAR(centre.x, c.width / 2.f, 0.01f);
        EXPECT_NEAR(centre.y, c.height / 2.f, 0.01f);
        EXPECT_NEAR(cam->WorldToScreen({c.camera.x, c.camera.y + c.size, 0}).y, 0, 0.01f);
        EXPECT_NEAR(cam->ViewHalfExtents().x, c.size * c.width / c.height, 1e-3f);

        // The last point lies outside the view in the first case; the conversion must not clamp
        // it.
        for (Vec3 p : {Vec3{1, 2, 0}, Vec3{-7.5f, 0.25f, 0}, Vec3{30, -12, 0}}) {
            Vec3 back = cam->ScreenToWorld(cam->WorldToScreen(p));
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace vh::test
