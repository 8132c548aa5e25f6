/*
 * Steps small physics scenes and checks that transforms and bodies stay in agreement in both
 * directions. Physics moves a body and its transform follows; game code writes a transform and the
 * next step carries that into the body and its fixtures. A change therefore needs a step before
 * the world is queried, and a destroyed object or component needs a frame. Parameterised suites
 * run one scenario over several shapes, constraint flags or ways of removal. Fifty steps make one
 * second, and the expected distances rest on that.
 */
#include <gtest/gtest.h>

#include "engine/physics/hinge_joint2d.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace vh::test {
namespace {

class BodySyncTest : public PhysicsTest {};

TEST_F(BodySyncTest, ABodyFallsAndItsTransformFollows) {
    GameObject* crate = Object("Crate", {0, 10});
    crate->transform.localPosition.z = 4;
    Box(crate, {1, 1});
    auto* rb = crate->AddComponent<Rigidbody2D>();
    Step(50);  // one second
    // Free fall covers 4.905 m in one second. Stepping at 0.02 s with velocity updated first adds
    // about 9.81 × 0.02 / 2 = 0.098 m, which just fits the tolerance.
    EXPECT_NEAR(crate->transform.Position().y, 10 - 0.5f * 9.81f, 0.1f);
    EXPECT_EQ(crate->transform.Position().xy(), rb->position());
    EXPECT_EQ(crate->transform.localPosition.z, 4) << "depth is the game's, not the physics'";
}

TEST_F(BodySyncTest, TransformsMovedByGameCodeTeleportTheBody) {
    GameObject* crate = Object("Crate", {0, 0});
    Box(crate, {1, 1});
    auto* rb = FloatingBody(crate, {1, 0});
    Step(1);
    crate->transform.SetPosition(Vec2{5, 5});
    crate->transform.SetRotation(90);
    Step(1);
    // The teleport puts the body at 5, then one step at 1 m/s adds 0.02.
    EXPECT_NEAR(rb->position().x, 5.02f, 1e-4f) << "teleported, keeping its velocity";
    EXPECT_NEAR(rb->position().y, 5, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 90, 1e-3f);
    // Inside the box only if its fixture moved along with the body.
    EXPECT_TRUE(physics->OverlapPoint({5.4f, 5.4f}));
}

TEST_F(BodySyncTest, AMovedParentCarriesItsChildBody) {
    GameObject* platform = Object("Platform", {0, 0});
    GameObject* rider = Object("Rider", {0, 1}, platform);
    Box(rider, {0.5f, 0.5f});
    auto* rb = FloatingBody(rider);
    Step(1);
    // Only the parent is written. The sync has to notice that the rider's world position changed
    // too; writing the old body position back would leave the rider behind at local x = -3.
    platform->transform.SetPosition(Vec2{3, 0});
    Step(1);
    EXPECT_NEAR(rb->position().x, 3, 1e-4f);
    EXPECT_NEAR(rider->transform.localPosition.x, 0, 1e-4f);
}

TEST_F(BodySyncTest, KinematicBodiesMoveThereDuringTheStepAndPushWhatTheyMeet) {
    GameObject* pusher = Object("Pusher", {0, 0});
    Box(pusher, {1, 1});
    auto* kin = pusher->AddComponent<Rigidbody2D>();
    kin->SetBodyType(BodyType::Kinematic);
    GameObject* crate = Object("Crate", {1.3f, 0});
    Box(crate, {0.5f, 0.5f});
    auto* crateBody = FloatingBody(crate);
    Step(1);
    for (int i = 1; i <= 20; ++i) {
        // Twenty moves of 0.05 m end at x = 1. The pusher's right edge is then at 1.5, so the
        // crate, 0.25 m from centre to edge, has to be near 1.75.
        kin->MovePosition({0.05f * i, 0});
        Step(1);
    }
    EXPECT_NEAR(kin->position().x, 1.0f, 1e-3f);
    // If the speed used to reach the target stayed on the body, it would drift on after the last
    // move.
    EXPECT_EQ(kin->velocity(), Vec2{}) << "a move leaves no velocity behind";
    EXPECT_GT(crateBody->position().x, 1.7f) << "pushed along";

    for (int i = 1; i <= 20; ++i) {  // game code writing the transform moves it the same way
        pusher->transform.SetPosition(Vec2{1 + 0.05f * i, 0});
        Step(1);
    }
    EXPECT_NEAR(kin->position().x, 2.0f, 1e-3f);
    // The same sum one metre further: 2 + 0.5 + 0.25 = 2.75.
    EXPECT_GT(crateBody->position().x, 2.7f);
}

TEST_F(BodySyncTest, ChildCollidersBecomeFixturesOfTheParentBodyInTheirPose) {
    GameObject* enemy = Object("Enemy", {0, 0});
    enemy->transform.localRotation = 90;
    enemy->transform.localScale = {2, 2};
    auto* rb = FloatingBody(enemy);
    GameObject* head = Object("Head", {}, enemy);
    head->transform.localPosition = {1, 0, 0};  // 2 m up in the world: scaled, then turned
    BoxCollider2D* box = Box(head, {0.5f, 0.5f});
    Step(1);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    // The head adds a fixture to the enemy's body and gets no body of its own.
    EXPECT_EQ(physics->BodyCount(), 1);
    // The box side is 0.5 × 2 = 1 m around a centre at height 2, so it spans 1.5 to 2.5: 2.4 lies
    // inside and 2.6 outside.
    EXPECT_TRUE(box->OverlapPoint({0, 2.4f}));
    EXPECT_FALSE(box->OverlapPoint({0, 2.6f}));
    Bounds b = box->bounds();
    EXPECT_NEAR(b.size().x, 1, 1e-4f);
    EXPECT_NEAR(b.center().y, 2, 1e-4f);

    // Moving the child alone, with the body at rest, must still move the fixture: local -1 becomes
    // 2 m down.
    head->transform.localPosition = {-1, 0, 0};
    Step(1);
    EXPECT_TRUE(box->OverlapPoint({0, -2}));
    EXPECT_FALSE(box->OverlapPoint({0, 2}));
}

TEST_F(BodySyncTest, AChildMovingInsideATriggerKeepsItsContact) {
    GameObject* zone = Object("Zone", {0, 0});
    Box(zone, {4, 4}, true);
    GameObject* enemy = Object("Enemy", {0, 0});
    FloatingBody(enemy);
    GameObject* arm = Object("Arm", {0, 0}, enemy);
    Box(arm, {0.3f, 0.3f});
    ContactProbe* probe = Probe(arm);
    for (int i = 0; i < 10; ++i) {  // an animation wiggles the arm
        // The offset cycles through 0, 0.1 and 0.2 while the scale alternates between 1 and 1.1,
        // so the fixture's pose and shape keep changing although the arm never leaves the zone.
        arm->transform.localPosition.x = 0.1f * (i % 3);
        arm->transform.localScale = {1 + 0.1f * (i % 2), 1};
        Step(1);
    }
    // The whole list is compared, so an exit or a second enter caused by updating the fixture
    // would fail the test.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"TriggerEnter:Zone"}));
}

TEST_F(BodySyncTest, AColliderWithoutABodyMovesToABodyAddedAboveIt) {
    GameObject* crate = Object("Crate", {0, 5});
    GameObject* lid = Object("Lid", {0, 5.5f}, crate);
    BoxCollider2D* box = Box(lid, {1, 0.2f});
    Step(1);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_EQ(physics->BodyCount(), 1);  // its own static body
    // The body is added to the parent after the collider already has its static body. The next
    // step must hand the collider over and drop that static body, which keeps the count at one.
    auto* rb = crate->AddComponent<Rigidbody2D>();
    Step(1);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    EXPECT_EQ(physics->BodyCount(), 1);
    Step(20);
    // Twenty steps are 0.4 s, a fall of about 0.8 m from 5.5.
    EXPECT_LT(lid->transform.Position().y, 5.4f) << "falls with its new body";
    t.world.Destroy(rb);
    // The frame lets the destruction go through before the collider is looked at again.
    t.Frames(1);
    EXPECT_EQ(box->attachedRigidbody(), nullptr) << "back on a static body of its own";
    EXPECT_TRUE(box->InWorld());
}

// One shape under one scale. The make function adds the collider to the object it is given and
// returns it; expectedSize is the size of its world bounds.
struct ScaleCase {
    const char* name;
    Vec2 scale;
    std::function<Collider*(GameObject*)> make;
    Vec2 expectedSize;
};

class ScaleTest : public BodySyncTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleTest, ShapesFollowTheWorldScale) {
    GameObject* parent = Object("Parent", {0, 0});
    // The x scale sits on the parent and the y scale on the child, so the right size comes out
    // only when both levels are combined.
    parent->transform.localScale = {GetParam().scale.x, 1};
    GameObject* o = Object("Thing", {0, 0}, parent);
    o->transform.localScale = {1, GetParam().scale.y};
    Collider* c = GetParam().make(o);
    Step(1);
    EXPECT_NEAR(c->bounds().size().x, GetParam().expectedSize.x, 0.02f);
    EXPECT_NEAR(c->bounds().size().y, GetParam().expectedSize.y, 0.02f);
}

// The box of 1 × 0.5 scaled by (2, 3) becomes 2 × 1.5. A negative scale mirrors the box but keeps
// its size positive. A circle cannot become an ellipse, so under (2, 1) it takes 2 for both axes.
INSTANTIATE_TEST_SUITE_P(Shapes, ScaleTest,
                         ::testing::Values(ScaleCase{"Box",
                                                     {2, 3},
                                                     [](GameObject* o) -> Collider* {
                                                         auto* b = o->AddComponent<BoxCollider2D>();
                                                         b->SetSize({1, 0.5f});
                                                         return b;
                                                     },
                                                     {2, 1.5f}},
                                           ScaleCase{"FlippedBox",
                                                     {-1, 1},
                                                     [](GameObject* o) -> Collider* {
                                                         return o->AddComponent<BoxCollider2D>();
                                                     },
                                                     {1, 1}},
                                           ScaleCase{"CircleTakesTheLargerAxis",
                                                     {2, 1},
                                                     [](GameObject* o) -> Collider* {
                                                         return o->AddComponent<CircleCollider2D>();
                                                     },
                                                     {2, 2}}),
                         CaseName());

// The two flags are what should happen under the constraints when gravity and a torque act on the
// body.
struct ConstraintCase {
    const char* name;
    RigidbodyConstraints constraints;
    bool falls;
    bool turns;
};

class ConstraintTest : public BodySyncTest, public ::testing::WithParamInterface<ConstraintCase> {};

TEST_P(ConstraintTest, FrozenAxesHoldAgainstGravityAndTorque) {
    GameObject* spear = Object("Spear", {0, 0});
    Box(spear, {1, 0.1f});
    auto* rb = spear->AddComponent<Rigidbody2D>();
    rb->SetConstraints(GetParam().constraints);
    // Half a second of free fall is about 1.2 m, well past the 0.5 m that counts as falling below.
    for (int i = 0; i < 25; ++i) {
        rb->AddTorque(0.5f);
        Step(1);
    }
    EXPECT_EQ(rb->position().y < -0.5f, GetParam().falls);
    EXPECT_EQ(std::fabs(rb->rotation()) > 5, GetParam().turns);
    if (!GetParam().falls) {
        // Compared exactly: a frozen position may not creep even slightly.
        EXPECT_EQ(rb->position(), (Vec2{0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ConstraintTest,
    ::testing::Values(
        ConstraintCase{"None", RigidbodyConstraints::None, true, true},
        ConstraintCase{"FreezePosition", RigidbodyConstraints::FreezePosition, false, true},
        ConstraintCase{"FreezeRotation", RigidbodyConstraints::FreezeRotation, true, false},
        ConstraintCase{"FreezeAll", RigidbodyConstraints::FreezeAll, false, false}),
    CaseName());

TEST_F(BodySyncTest, ReleasingFrozenPositionLetsTheThrowGo) {
    GameObject* spear = Object("Spear", {0, 0});
    Box(spear, {1, 0.1f}, true);
    auto* rb = spear->AddComponent<Rigidbody2D>();
    rb->SetConstraints(RigidbodyConstraints::FreezePosition);
    Step(5);
    // Freezing the position must not block a rotation written by game code, nor may taking that
    // rotation over shift the body.
    spear->transform.SetRotation(30);  // aiming turns it through the transform
    Step(1);
    EXPECT_NEAR(rb->rotation(), 30, 1e-3f);
    EXPECT_EQ(rb->position(), (Vec2{0, 0}));
    rb->SetConstraints(RigidbodyConstraints::None);
    rb->SetVelocity({10, 10});
    Step(10);
    // 10 m/s for ten steps of 0.02 s is 2 m, so a throw that lost its speed to the former freeze
    // would fall short.
    EXPECT_GT(rb->position().x, 1.9f);
}

// Every way of taking a collider out of the world, and back.
struct RemovalCase {
    const char* name;
    // Called with false to take the shield's collider out of the world and with true to bring it
    // back. The holder has the body; the collider is on its child, named Shield.
    std::function<void(GameObject* holder, bool on)> set;
};

class RemovalTest : public BodySyncTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalTest, TakingAColliderOutOfTheWorldAndBack) {
    GameObject* holder = Object("Holder", {0, 0});
    auto* rb = FloatingBody(holder);
    GameObject* shield = Object("Shield", {0, 0}, holder);
    Box(shield, {1, 1});
    Step(1);
    // The ray runs right from x = -5 at height 0 and must hit the shield first, or the later
    // misses would prove nothing.
    ASSERT_TRUE(physics->Raycast({-5, 0}, {1, 0}));
    GetParam().set(holder, false);
    Step(1);
    EXPECT_FALSE(physics->Raycast({-5, 0}, {1, 0}));
    holder->transform.SetPosition(Vec2{0, 3});  // moved while out: comes back there
    GetParam().set(holder, true);
    Step(1);
    // The 1 m box now spans heights 2.5 to 3.5, so a hit at 0 would mean that it came back at its
    // old place.
    EXPECT_FALSE(physics->Raycast({-5, 0}, {1, 0}));
    EXPECT_TRUE(physics->Raycast({-5, 3}, {1, 0}));
    EXPECT_NEAR(rb->position().y, 3, 1e-4f);
}

// Five switches with the same outcome: the collider component, the child object, the whole holder,
// the body's simulated flag and the body component.
INSTANTIATE_TEST_SUITE_P(
    Ways, RemovalTest,
    ::testing::Values(RemovalCase{"ColliderEnabled",
                                  [](GameObject* h, bool on) {
                                      h->Find("Shield")->GetComponent<Collider>()->SetEnabled(on);
                                  }},
                      RemovalCase{"ChildActive",
                                  [](GameObject* h, bool on) { h->Find("Shield")->SetActive(on); }},
                      RemovalCase{"ObjectActive", [](GameObject* h, bool on) { h->SetActive(on); }},
                      RemovalCase{"Simulated",
                                  [](GameObject* h, bool on) {
                                      h->GetComponent<Rigidbody2D>()->SetSimulated(on);
                                  }},
                      RemovalCase{"BodyEnabled",
                                  [](GameObject* h, bool on) {
                                      h->GetComponent<Rigidbody2D>()->SetEnabled(on);
                                  }}),
    CaseName());

TEST_F(BodySyncTest, SimulatedOffStopsTheBodyAndItsEvents) {
    GameObject* zone = Object("Zone", {0, -3});
    Box(zone, {4, 1}, true);
    GameObject* ball = Object("Ball", {0, 0});
    Circle(ball, 0.2f);
    auto* rb = ball->AddComponent<Rigidbody2D>();
    ContactProbe* probe = Probe(ball);
    rb->SetSimulated(false);
    // A second of falling would carry the ball about 4.9 m, through the zone below. Staying at 0
    // without events shows that the body is really out.
    Step(50);
    EXPECT_EQ(ball->transform.Position().y, 0);
    EXPECT_FALSE(rb->InWorld());
    EXPECT_TRUE(probe->events.empty());
    rb->SetSimulated(true);
    Step(50);
    // The zone's top is at -2.5, so the released ball reaches it within the second, and it enters
    // exactly once.
    EXPECT_EQ(probe->Count("TriggerEnter:Zone"), 1);
}

TEST_F(BodySyncTest, DestroyingAnObjectRemovesItsBodiesJointsAndFixtures) {
    GameObject* lamp = Object("Lamp", {0, 0});
    lamp->AddComponent<Rigidbody2D>();
    lamp->AddComponent<HingeJoint2D>();
    GameObject* bulb = Object("Bulb", {0, -1}, lamp);
    Circle(bulb, 0.2f);
    GameObject* wall = Object("Wall", {3, 0});
    Box(wall, {1, 1});
    Step(1);
    // One body for the lamp, which also carries the bulb's circle, and a static one for the wall.
    // The hinge does not add to the count.
    EXPECT_EQ(physics->BodyCount(), 2);
    t.world.Destroy(lamp);
    t.Frames(1);
    EXPECT_EQ(physics->BodyCount(), 1);
    EXPECT_FALSE(physics->OverlapPoint({0, -1}));
    // Steps on after the removal, so that a leftover reference to a destroyed body, joint or
    // fixture would have a chance to show.
    Step(5);
}

TEST_F(BodySyncTest, AnObjectScaledToNothingLeavesTheWorldUntilItGrowsBack) {
    GameObject* armor = Object("Armor", {0, 0});
    Box(armor, {1, 1});
    Step(1);
    // The scale is written again before each of the five steps, yet the warning may be logged just
    // once.
    for (int i = 0; i < 5; ++i) {  // a shrink animation holds it at zero
        armor->transform.localScale = {0, 0};
        Step(1);
    }
    EXPECT_FALSE(physics->OverlapPoint({0, 0}));
    int warnings = 0;
    for (const auto& line : Log::Lines())
        warnings += line.text.find("Collider on Armor") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    armor->transform.localScale = {1, 1};
    Step(1);
    EXPECT_TRUE(physics->OverlapPoint({0, 0}));
}

TEST_F(BodySyncTest, ABodyBackInTheWorldBringsWhatChangedWhileAwayWithIt) {
    GameObject* spear = Object("Spear", {0, 0});
    Box(spear, {1, 1});
    auto* rb = FloatingBody(spear);
    GameObject* tip = Object("Tip", {0, 0}, spear);
    Box(tip, {0.2f, 0.2f}, true);
    Step(1);
    rb->SetSimulated(false);
    Step(1);
    // Both changes are made while the body is out of the world, so they have to be picked up on
    // its return.
    spear->transform.localScale = {3, 1};
    tip->transform.localPosition = {2, 0, 0};
    rb->SetSimulated(true);
    Step(1);  // the step that takes the body back sees the new shapes
    // The box is now 3 m wide and reaches 1.5. The tip's local 2 is scaled to 6, so the point at
    // 2, where it would sit unscaled, must be empty.
    EXPECT_TRUE(physics->OverlapPoint({1.3f, 0}));
    EXPECT_TRUE(physics->OverlapPoint({6, 0}));
    EXPECT_FALSE(physics->OverlapPoint({2, 0}));
}

TEST_F(BodySyncTest, AColliderChangedAndMovedInOneStepIsBuiltWhereItNowIs) {
    GameObject* plank = Object("Plank", {0, 0});
    BoxCollider2D* box = Box(plank, {1, 1});
    Step(1);
    plank->transform.SetPosition(Vec2{5, 0});
    box->SetSize({2, 1});
    Step(1);
    // The 2 m plank at 5 reaches to 6, while the old 1 m size would end at 5.5, so this point
    // needs both changes.
    EXPECT_TRUE(physics->OverlapPoint({5.9f, 0}));
    EXPECT_FALSE(physics->OverlapPoint({0, 0}));
    // One more step shows that the move is not applied a second time to the rebuilt collider.
    Step(1);
    EXPECT_TRUE(physics->OverlapPoint({5.9f, 0}));
}
}  // namespace
}  // namespace vh::test
