#include "game/camera/background.hpp"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "tests/game/camera/presentation_fixture.hpp"

namespace vh::test {
namespace {

// The fixture's camera starts at (30, 4) with size 7 (default size 5); its movement is
// switched off here so the tests move it by hand. The backdrop sprite is 200 px wide.
class BackgroundTest : public PresentationTest {
  protected:
    void SetUp() override {
        OpenLevel();
        movement().SetEnabled(false);
        t.Frames(1);
    }
    Vec3 PositionOf(const char* name) { return t.world.Find(name)->transform.Position(); }
    Vec2 BackdropScale() {
        return camera().gameObject().Find("StaticBackground")->transform.localScale;
    }
};

// The fixture's backdrop sprite is 2 x 1 units; the view at the default size 10 high.
TEST_F(BackgroundTest, BackdropSpansTheViewAtAnyZoomAndAfterAResize) {
    const struct {
        int width, height;
        float size;
    } cases[] = {{1280, 720, 7}, {1280, 720, 10}, {1024, 768, 10}, {2340, 1080, 5}};
    for (const auto& c : cases) {
        t.world.input.screenWidth = c.width;
        t.world.input.screenHeight = c.height;
        camera().orthographicSize = c.size;
        t.Frames(1);
        const float zoom = c.size / 5;
        EXPECT_NEAR(BackdropScale().x, 10.f * c.width / c.height / 2 * zoom, 1e-4f) << c.width;
        EXPECT_NEAR(BackdropScale().y, 10.f * zoom, 1e-4f) << c.width;
    }
}

// A scenery's own sky (1 x 4 units) replaces the camera's backdrop and is fitted in its place.
class OwnSkyTest : public PresentationTest {};

TEST_F(OwnSkyTest, ASceneryWithASkyOfItsOwnHangsItOnTheCamera) {
    OpenLevel();
    t.world.Find("Scenery")->GetComponent<Background>()->sky = {"sky_test"};
    movement().SetEnabled(false);
    t.Frames(1);
    GameObject* backdrop = camera().gameObject().Find("StaticBackground");
    EXPECT_EQ(backdrop->GetComponent<SpriteRenderer>()->sprite.assetName, "sky_test");
    const float zoom = camera().orthographicSize / 5;
    EXPECT_NEAR(backdrop->transform.localScale.x, 10.f * 1280 / 720 / 1 * zoom, 1e-4f);
    EXPECT_NEAR(backdrop->transform.localScale.y, 10.f / 4 * zoom, 1e-4f);
}

TEST_F(BackgroundTest, LayersShiftAgainstTheCameraByTheirParallax) {
    camera().transform().SetPosition(Vec3{34, 4, 0});
    t.Frames(1);
    const struct {
        const char* layer;
        Vec3 expected;
    } cases[] = {
        {"Still", {1, 2, 3}},  // anchor taken from the object on the first frame
        {"Far", {3, 2, 3}},    // -0.5: follows half as far as the camera
        {"Near", {-1, 2, 3}},  // 0.5: moves against the camera's travel
    };
    for (const auto& c : cases) {
        Vec3 at = PositionOf(c.layer);
        EXPECT_NEAR(at.x, c.expected.x, 1e-4f) << c.layer;
        EXPECT_NEAR(at.y, c.expected.y, 1e-4f) << c.layer;
        EXPECT_NEAR(at.z, c.expected.z, 1e-4f) << c.layer;
    }
}

TEST_F(BackgroundTest, DriftTurnsAtTheLimitsAndJittersOutsideThem) {
    // After the set-up frame: inside [0, 2] the drifting layer went 1 -> 1.5; the stuck one,
    // outside its limits, turned at once: 5 -> 4.5.
    const float drifting[] = {2, 2.5f, 2, 1.5f, 1};
    const float stuck[] = {5, 4.5f, 5, 4.5f, 5};
    EXPECT_FLOAT_EQ(PositionOf("Drifting").x, 1.5f);
    EXPECT_FLOAT_EQ(PositionOf("Stuck").x, 4.5f);
    for (int frame = 0; frame < 5; ++frame) {
        t.Frames(1);
        EXPECT_FLOAT_EQ(PositionOf("Drifting").x, drifting[frame]) << frame;
        EXPECT_FLOAT_EQ(PositionOf("Stuck").x, stuck[frame]) << frame;
    }
}

TEST_F(BackgroundTest, CloudsDriftEveryPhysicsStep) {
    const float startX = PositionOf("Cloud").x;
    for (int i = 0; i < 10; ++i) t.world.Frame(0.02f);
    EXPECT_NEAR(PositionOf("Cloud").x - startX, 10 * 0.01f, 0.011f);
}

}  // namespace
}  // namespace vh::test
