/*
 * Throws spears at boxes in an opened level and checks what they pass, where they stick, what they
 * leave behind and when the next try starts. Most tests place a box, set maxCollisions as the
 * penetration left, launch, and run until a field changes. That field is collided when a stop
 * begins and spearParent when it ends; by then the body is no longer simulated. The parent of
 * spearParent is the object the spear sticks in. Two tests call the trigger handlers or the
 * thickness check directly and need no flight.
 */
#include "game/gameplay/spear.hpp"

#include <gmock/gmock.h>

#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/world.hpp"
#include "tests/game/gameplay/gameplay_fixture.hpp"

namespace vh::test {
namespace {

using SpearTest = GameplayTest;

struct Wall {
    // The near face, not the centre; the test adds half the width when it places the box.
    float x;
    float width;
};

struct FlightCase {
    const char* name;
    // How many thick obstacles the spear may still pass; it is written to maxCollisions before the
    // launch.
    int penetration;
    Vec2 launch;
    std::vector<Wall> walls;  // 4 units tall, standing around y = 0
    int stuckIn;              // wall index, or -1 for the ground
    int penetrationLeft;
};

// The range's spear starts at (0, 0); the ground's top is at y = -3.
TEST_F(SpearTest, PenetrationDecidesWhereTheSpearSticks) {
    // In the second case the wall at 5 uses up the one point and the wall at 9 stops the spear.
    // The thin wall is passed with no points at all, and the ground stops a spear without taking
    // any of its three.
    const FlightCase cases[] = {
        {"no penetration, a thick obstacle", 0, {20, 2}, {{5, 1}}, 0, 0},
        {"one point passes the first obstacle", 1, {20, 2}, {{5, 1}, {9, 1}}, 1, 0},
        {"no penetration, a thin obstacle is passed", 0, {20, 2}, {{5, 0.1f}}, -1, 0},
        {"ground takes a spear with penetration left", 3, {10, -10}, {}, -1, 3},
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open("Level_1");
        std::vector<GameObject*> walls;
        for (size_t i = 0; i < c.walls.size(); ++i)
            walls.push_back(AddBox("Wall" + std::to_string(i), "GroundTrigger",
                                   {c.walls[i].x + c.walls[i].width / 2, 0},
                                   {c.walls[i].width, 4}));
        spear().maxCollisions = c.penetration;
        Launch(c.launch);
        ASSERT_TRUE(RunUntil([&] { return bool(spear().spearParent); }));
        GameObject* expected = c.stuckIn < 0 ? t.world.Find("Ground") : walls[c.stuckIn];
        EXPECT_EQ(spear().spearParent->parent(), expected);
        EXPECT_EQ(spear().maxCollisions, c.penetrationLeft);
        EXPECT_TRUE(sm().collided);
        EXPECT_FALSE(sm().rb->simulated());
        EXPECT_EQ(sm().rb->velocity(), Vec2{});
    }
}

TEST_F(SpearTest, APassedObstacleShowsItsEffectOnEntryAndOnExit) {
    Open("Level_1");
    GameObject* wall = AddBox("Thin", "GroundTrigger", {5.05f, 0}, {0.1f, 4});
    // With no penetration left, the spear gets through only because the box is thin.
    spear().maxCollisions = 0;
    Launch({20, 2});
    // The spear sticks only after it has left the box, so both effects exist by now.
    ASSERT_TRUE(RunUntil([&] { return bool(spear().spearParent); }));
    ASSERT_EQ(wall->ChildCount(), 2u);  // the effects ride along with what they are on
    // The exit effect sits where the spear left the obstacle, at depth 10.
    Vec3 exitAt = wall->Child(1)->transform.Position();
    // The far face: centre 5.05 plus half the width of 0.1.
    EXPECT_NEAR(exitAt.x, 5.1f, 0.02f);
    EXPECT_EQ(exitAt.z, 10);
    // The effects live for a limited game time, so the scale is set to 1 to make the 725 frames
    // below last just over 12 seconds.
    t.world.time.timeScale = 1;
    t.Frames(12 * 60 + 5);
    EXPECT_EQ(wall->ChildCount(), 0u);
}

TEST_F(SpearTest, EachColliderIsHandledOnceOnEntryAndOnceOnExit) {
    Open("Level_1");
    // Far away from the spear, so the handler calls below are the only contacts.
    GameObject* wall = AddBox("Wall", "GroundTrigger", {30, 30}, {1, 1});
    t.Frames(1);
    Collider& c = *wall->GetComponent<Collider>();
    spear().maxCollisions = 3;
    // Sent twice for the same collider: the first call takes one point, 3 to 2, and the second
    // must find it in entered and do nothing.
    spear().OnTriggerEnter(c);
    spear().OnTriggerEnter(c);
    EXPECT_EQ(spear().maxCollisions, 2);
    EXPECT_EQ(spear().entered.size(), 1u);
    spear().OnTriggerExit(c);
    spear().OnTriggerExit(c);
    EXPECT_EQ(spear().exited.size(), 1u);
    EXPECT_EQ(wall->ChildCount(), 2u);  // one effect in, one out
}

struct ThicknessCase {
    const char* name;
    std::vector<std::pair<Vec2, Vec2>> boxes;  // centre, size; the first is the one entered
                                               // (none: the range's ground)
    const char* layer;
    Vec2 impact;
    Vec2 velocity;
    // Passed on to the check: a boss area accepts another boss area ahead, while an ordinary
    // obstacle has to meet itself again.
    bool boss;
    bool sticks;
};

TEST_F(SpearTest, ThicknessTestProbesPointFourPastTheEntryAwayFromTheOrigin) {
    // For the thick box the probe goes from 5.1 to 5.5, inside its span of 5 to 6, so the spear
    // sticks. For the thin one it goes from 5.05 to 5.45, past the far face at 5.1, and the ray
    // along the flight decides: flying right it finds nothing, flying left it meets the box again.
    // The boxes 0.35 and 0.45 deep end on either side of the probe at 5.4.
    const ThicknessCase cases[] = {
        {"thick", {{{5.5f, 0}, {1, 2}}}, "GroundTrigger", {5.1f, 0}, {10, 0}, false, true},
        {"thin", {{{5.05f, 0}, {0.1f, 2}}}, "GroundTrigger", {5.05f, 0}, {10, 0}, false, false},
        // The probe's reach: 0.35 beyond the entry is too thin, 0.45 deep enough.
        {"0.35 deep", {{{5.175f, 0}, {0.35f, 2}}}, "GroundTrigger", {5, 0}, {10, 0}, false, false},
        {"0.45 deep", {{{5.225f, 0}, {0.45f, 2}}}, "GroundTrigger", {5, 0}, {10, 0}, false, true},
        {"thin, but lying ahead again",
         {{{5.05f, 0}, {0.1f, 2}}},
         "GroundTrigger",
         {5.05f, 0},
         {-10, 0},
         false,
         true},
        // Left of the origin the probe goes left, back out of the obstacle, and the ray
        // along the flight meets it again.
        {"thin, left of the origin",
         {{{-5.05f, 0}, {0.1f, 2}}},
         "GroundTrigger",
         {-5.05f, 0},
         {10, 0},
         false,
         true},
        {"thin, another obstacle of its layer ahead",
         {{{5.05f, 0}, {0.1f, 2}}, {{8, 0}, {1, 2}}},
         "GroundTrigger",
         {5.05f, 0},
         {10, 0},
         false,
         false},
        {"ground", {}, "GroundTrigger", {4, -3.1f}, {10, -10}, false, true},
        {"boss hit area", {{{5.5f, 0}, {1, 2}}}, "BossTrigger", {5.1f, 0}, {10, 0}, true, true},
        {"boss hit area, another boss area ahead",
         {{{5.05f, 0}, {0.1f, 2}}, {{8, 0}, {1, 2}}},
         "BossTrigger",
         {5.05f, 0},
         {10, 0},
         true,
         true},
        {"boss hit area, thin and alone",
         {{{5.05f, 0}, {0.1f, 2}}},
         "BossTrigger",
         {5.05f, 0},
         {10, 0},
         true,
         false},
    };
    for (const ThicknessCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open("Level_1");
        std::vector<Collider*> colliders;
        for (const auto& [centre, size] : c.boxes)
            colliders.push_back(
                AddBox("Box", c.layer, centre, size, true)->GetComponent<Collider>());
        if (colliders.empty())
            colliders.push_back(t.world.Find("Ground")->GetComponent<Collider>());
        // The spear in hand is frozen, so it is freed before it gets a velocity.
        sm().rb->SetConstraints(RigidbodyConstraints::None);
        // No frame runs between this and the check, so the answer rests on the given impact and
        // velocity and not on a flight.
        sm().rb->SetVelocity(c.velocity);
        EXPECT_EQ(spear().CheckObstacleThickness(c.impact, *colliders.front(), c.boss), c.sticks);
    }
}

TEST_F(SpearTest, TheStopCountsFiveFramesThenSticks) {
    // The same arithmetic as the stop: 0.1 less 0.02 for each frame. A tiny rest above zero would
    // cost a sixth frame, so the count of five depends on the exact result.
    float countdown = 0.1f;
    for (int i = 0; i < 5; ++i) countdown -= 0.02f;
    EXPECT_EQ(countdown, 0.f);  // exactly, in single precision

    Open("Level_1");
    AddBox("Wall", "GroundTrigger", {3, 0}, {10, 4});
    spear().maxCollisions = 0;
    // The wall spans x from -2 to 8 and the spear is slow, about 5.8 units a second, so in five
    // frames it stays well under the 1.5 units that would end the stop early.
    Launch({5, 3});
    ASSERT_TRUE(RunUntil([&] { return sm().collided; }));
    t.Frames(4);
    EXPECT_FALSE(spear().spearParent);
    EXPECT_TRUE(sm().rb->simulated());  // still sinking in
    t.Frames(1);
    EXPECT_TRUE(spear().spearParent);
    EXPECT_FALSE(sm().rb->simulated());
}

TEST_F(SpearTest, ASpearMoreThanOneAndAHalfUnitsInSticksAtTheNextFrame) {
    Open("Level_1");
    AddBox("Wall", "GroundTrigger", {8, 0}, {10, 4});
    spear().maxCollisions = 0;
    // At about 45 units a second the spear is 1.5 units deep before five frames are over.
    Launch({45, 4});
    ASSERT_TRUE(RunUntil([&] { return sm().collided; }));
    const Vec2 impact = sm().SpearPosition();
    int frames = 0;
    float before = 0;
    while (!spear().spearParent && frames < 10) {
        // Measured before each frame, so the last value is the depth that made the following frame
        // stick the spear.
        before = Vec2::Distance(impact, sm().SpearPosition());
        t.Frames(1);
        ++frames;
    }
    EXPECT_LT(frames, 5);
    EXPECT_GT(before, 1.5f);
}

TEST_F(SpearTest, AStuckSpearFollowsWhatItSticksInAndStaysWhenThatGoes) {
    Open("Level_1");
    GameObject* wall = AddBox("Wall", "GroundTrigger", {5.5f, 0}, {1, 4});
    spear().maxCollisions = 0;
    Launch({20, 2});
    ASSERT_TRUE(RunUntil([&] { return bool(spear().spearParent); }));
    GameObject* stuck = sm().spear.get();
    const Vec3 at = stuck->transform.Position();
    wall->transform.SetPosition(wall->transform.Position() + Vec3{2, 1, 0});
    t.Frames(2);
    EXPECT_NEAR(stuck->transform.Position().x, at.x + 2, 1e-4f);
    EXPECT_NEAR(stuck->transform.Position().y, at.y + 1, 1e-4f);
    // spearParent hangs under the wall and goes with it, but the spear itself must survive and
    // keep its last place.
    t.world.Destroy(wall);
    t.Frames(2);
    ASSERT_FALSE(stuck->IsDestroyed());
    EXPECT_NEAR(stuck->transform.Position().x, at.x + 2, 1e-4f);
}

TEST_F(SpearTest, StickingStartsTheNextTryUnlessTheLevelIsOver) {
    Open("Level_1");
    Launch({10, -10});
    ASSERT_TRUE(RunUntil([&] { return bool(spear().spearParent); }));
    EXPECT_TRUE(lm().tryingAgain);
    ASSERT_TRUE(RunUntil([&] { return !lm().tryingAgain; }));
    EXPECT_EQ(lm().tries, 2);

    Open("Level_1");
    // The level ends before the throw, so the spear still flies and sticks but must not start a
    // try.
    lm().GameOver();
    Launch({10, -10});
    ASSERT_TRUE(RunUntil([&] { return bool(spear().spearParent); }));
    // Leaves time for a delayed try to show itself.
    t.Frames(60);
    EXPECT_FALSE(lm().tryingAgain);
    EXPECT_EQ(lm().tries, 1);
}

TEST_F(SpearTest, OnlyTheFirstOfTwoCollidersEnteredDuringAStopStartsOne) {
    Open("Level_1");
    GameObject* first = AddBox("First", "GroundTrigger", {5.5f, 0}, {1, 4});
    // Spans 6.0 to 6.4, right behind the first wall's far face at 6, so the spear, still sinking
    // in, can reach it before the first stop is over.
    AddBox("Second", "GroundTrigger", {6.2f, 0}, {0.4f, 4});
    spear().maxCollisions = 0;
    Launch({20, 2});
    ASSERT_TRUE(RunUntil([&] { return bool(spear().spearParent); }));
    t.Frames(10);
    EXPECT_EQ(spear().spearParent->parent(), first);
    // A second stop would have hung a SpearParent under this wall.
    EXPECT_EQ(t.world.Find("Second")->Find("SpearParent"), nullptr);
}

}  // namespace
}  // namespace vh::test
