// Markers at the screen's edge for the enemies out of view: where one stands and where it
// points, and, in a level whose home view shows none of its enemies, that every one has a
// marker on the screen at each screen shape and after a resize, and none while paused.
#include "game/level/enemy_markers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "tests/support/headless_session.hpp"
#include "tests/support/test_world.hpp"
#include "tests/support/three_screen_shapes.hpp"

namespace vh::test {
namespace {

TEST(EdgeMarker, StandsOnTheLineToItsEnemyInsideTheInsetEdge) {
    struct Case {
        Vec2 target;
        bool shown;
        Vec2 position;
        float angle;
    };
    const Vec2 screen{1000, 500};
    for (const Case& c : {
             Case{{500, 250}, false, {}, 0},           // in view
             Case{{1000, 500}, false, {}, 0},          // on the corner
             Case{{3000, 250}, true, {950, 250}, 0},   // far right
             Case{{500, -1000}, true, {500, 50}, 90},  // above: y grows downwards
             Case{{-500, 250}, true, {50, 250}, 180},
             Case{{1500, 750}, true, {900, 450}, -26.565f},  // right and low: bottom edge
         }) {
        SCOPED_TRACE(::testing::Message() << c.target.x << ", " << c.target.y);
        auto place = PlaceEdgeMarker(c.target, screen, 50);
        ASSERT_EQ(place.has_value(), c.shown);
        if (!place) continue;
        EXPECT_NEAR(place->position.x, c.position.x, 0.01f);
        EXPECT_NEAR(place->position.y, c.position.y, 0.01f);
        EXPECT_NEAR(std::remainder(place->angle - c.angle, 360.f), 0, 0.01f);
    }
}

TEST(EdgeMarker, MarkersOnOneSpotSpreadAlongTheirEdge) {
    std::vector<EdgeMarkerPlace> places(3, EdgeMarkerPlace{{950, 440}, 0});
    places.push_back({{500, 50}, 90});  // alone on the top edge: stays
    SpreadAlongEdges(places, {1000, 500}, 50, 60);
    EXPECT_EQ(places[0].position.y, 440);
    EXPECT_EQ(places[1].position.y, 380);  // no room below the first: above it
    EXPECT_EQ(places[2].position.y, 320);
    for (const auto& p : places) EXPECT_EQ(p.position.x, p.angle == 90 ? 500 : 950);
    EXPECT_EQ(places[3].position.y, 50);

    // Two on one spot near a third: each ends a gap from the others, though a gap in
    // floating point is not always exactly the gap.
    const float gap = 69.33333587f;
    std::vector<EdgeMarkerPlace> near = {{{950, 101.11f}, 0}, {{950, 140}, 0}, {{950, 140}, 0}};
    SpreadAlongEdges(near, {1000, 500}, 50, gap);
    EXPECT_NEAR(near[1].position.y, 101.11f + gap, 0.01f);
    EXPECT_NEAR(near[2].position.y, 101.11f + 2 * gap, 0.01f);
}

class EnemyMarkersInALevel : public ::testing::TestWithParam<Shape> {
  protected:
    void Start(const std::string& events) {
        const std::filesystem::path script = TempFolder("markers-script") / "input.json";
        std::ofstream(script) << "[{\"frame\": 1, \"resize\": [" << GetParam().width << ", "
                              << GetParam().height << "]}" << events << "]";
        session = HeadlessSession("markers", script.string());
        ASSERT_TRUE(StepUntilSettled(*session));
        SceneLoadingManager::LoadScene("Level_51");
        Frames(1);
        ASSERT_TRUE(StepUntilSettled(*session));
        markers = session->world().FindComponent<EnemyMarkers>();
        ASSERT_NE(markers, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) session->Step();
    }
    // Every enemy of Level_51 lies off its home view: each has a marker, all on screen.
    void ExpectEveryEnemyMarked(int width, int height) {
        int outOfView = 0;
        for (GameObject* enemy : session->world().FindAllWithTag("Enemy")) {
            const Vec3 at = Camera::Main()->WorldToScreen(enemy->transform.Position());
            outOfView += at.x < 0 || at.x > width || at.y < 0 || at.y > height;
        }
        ASSERT_GT(outOfView, 0);
        EXPECT_EQ(markers->ShownCount(), outOfView);
        std::vector<UiRect> shown;
        for (const auto& marker : markers->gameObject().children()) {
            if (!marker->activeSelf()) continue;
            const UiRect r =
                DrawnBounds(marker->transform, marker->GetComponent<RectTransform>()->LocalRect());
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.right() <= width && r.bottom() <= height)
                << marker->Path() << " at " << r.x << ", " << r.y;
            for (const UiRect& other : shown)  // none hides another
                EXPECT_FALSE(r.Intersect(other).w > 1 && r.Intersect(other).h > 1)
                    << "markers at " << r.x << ", " << r.y << " and " << other.x << ", " << other.y;
            shown.push_back(r);
        }
        EXPECT_EQ(int(shown.size()), markers->ShownCount());
    }

    std::unique_ptr<GameSession> session;
    EnemyMarkers* markers = nullptr;
};

TEST_P(EnemyMarkersInALevel, EveryEnemyOutOfViewHasAMarkerUntilThePause) {
    Start("");
    Frames(400);  // the intro is over: the home view
    ExpectEveryEnemyMarked(GetParam().width, GetParam().height);
    GameObject* level = session->world().Find("LevelManager/GameplayUI");
    ASSERT_NE(level, nullptr);
    level->Find("Pause")->SetActive(true);
    Frames(1);
    EXPECT_EQ(markers->ShownCount(), 0);
}

TEST_P(EnemyMarkersInALevel, MarkersFollowAResize) {
    Start(", {\"frame\": 700, \"resize\": [1280, 720]}");
    Frames(720);
    ExpectEveryEnemyMarked(1280, 720);
}

INSTANTIATE_TEST_SUITE_P(Shapes, EnemyMarkersInALevel, ThreeScreenShapes(), ShapeName);

}  // namespace
}  // namespace vh::test
