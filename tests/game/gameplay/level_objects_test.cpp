/*
 * Runs a bare TestWorld frame by frame and checks where a platform and a spinning object have got
 * to. The tests build their objects in code, set their fields before the first frame, and
 * afterwards read the transform and the platform's public route index.
 */
#include <gmock/gmock.h>

#include "engine/scene/world.hpp"
#include "game/core/game_manager.hpp"
#include "game/gameplay/platform.hpp"
#include "game/gameplay/rotate_object.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

using ::testing::ElementsAre;

// Runs physics steps (and frames) and records the route indexes the platform moves to.
std::vector<int> Route(TestWorld& t, Platform& p, int frames) {
    std::vector<int> seen{p.currentPos};
    for (int i = 0; i < frames; ++i) {
        // One frame at a time, so that an index held for just a few frames still gets into the
        // list.
        t.Frames(1);
        if (p.currentPos != seen.back()) seen.push_back(p.currentPos);
    }
    return seen;
}

TEST(PlatformTest, LoopsThroughItsPointsThenItsStartAtSpeedPerStep) {
    TestWorld t;
    GameObject* o = t.world.CreateObject("Platform");
    o->transform.SetPosition(Vec3{0, 0, 5});
    auto* p = o->AddComponent<Platform>();
    p->speed = 0.1f;
    p->positions = {{1, 0}, {1, 1}};
    t.Frames(2);  // started, one physics step
    // Starting adds the platform's own start, (0, 0), as the last point, which closes the loop.
    EXPECT_THAT(p->positions, ElementsAre(Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}));
    EXPECT_NEAR(o->transform.Position().x, 0.1f, 1e-5f);
    // The z of 5 given above is not kept once the platform moves.
    EXPECT_EQ(o->transform.Position().z, 0);
    // S -> A -> B -> S -> A: about 3 units at 0.1 per 0.02 s step.
    EXPECT_THAT(Route(t, *p, 56), ElementsAre(0, 1, 2, 0, 1));
}

TEST(PlatformTest, APointCloserThanATenthCountsAsReached) {
    TestWorld t;
    GameObject* o = t.world.CreateObject("Platform");
    auto* p = o->AddComponent<Platform>();
    p->speed = 0.1f;
    p->positions = {{0.15f, 0}};
    t.Frames(2);
    // Index 1 is the start that was added behind the single point.
    EXPECT_EQ(p->currentPos, 1);  // 0.05 short of the point
    EXPECT_NEAR(o->transform.Position().x, 0.1f, 1e-5f);
}

TEST(RotateObjectTest, TurnsByItsSpeedEveryFrameUnlessPaused) {
    TestWorld t;
    GameObject* gmObject = t.world.CreateObject("GameManager");
    gmObject->tag = "GameManager";
    auto* gm = gmObject->AddComponent<GameManager>();
    GameObject* o = t.world.CreateObject("Saw");
    o->AddComponent<RotateObject>();
    t.Frames(10);
    // No speed is set, so this also fixes the default: one degree a frame, ten in ten frames.
    EXPECT_NEAR(o->transform.localRotation, 10, 1e-4f);
    gm->Pause();
    t.Frames(10);
    EXPECT_NEAR(o->transform.localRotation, 10, 1e-4f);
}

}  // namespace
}  // namespace vh::test
