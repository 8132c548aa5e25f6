/*
 * Steps small worlds and compares the enter and exit events that probes record with the exact
 * lists expected. The path is the same throughout: objects are placed, a ContactProbe is added to
 * those that should listen, Step or Frames advances the world, and events are delivered once the
 * step's movement is done. The later tests use the probe's onEvent hook to change the world from
 * within a handler, which must neither break the delivery in progress nor the steps after it.
 */
#include <gtest/gtest.h>

#include "engine/physics/edge_collider2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace vh::test {
namespace {

class TriggerEventsTest : public PhysicsTest {};

// Colliders made of several fixtures still give one enter and one exit per pair.
struct MultiFixtureCase {
    const char* name;
    // Puts the collider under test on the gate; a function, because each shape needs a different
    // component and setup.
    std::function<void(GameObject*)> addCollider;
};

class MultiFixtureTest : public TriggerEventsTest,
                         public ::testing::WithParamInterface<MultiFixtureCase> {};

// The ball passes from piece to piece of one collider, so contacts of single pieces begin and end
// along the way. These must be counted together per collider pair: enter at the first, exit after
// the last.
TEST_P(MultiFixtureTest, EnterAndExitOncePerColliderPair) {
    GameObject* gate = Object("Gate", {2, 0});
    GetParam().addCollider(gate);
    GameObject* ball = Object("Ball", {0, 0});
    Circle(ball, 0.3f, true);
    FloatingBody(ball, {5, 0});
    ContactProbe* probe = Probe(ball);
    Step(60);  // 6 m: well past the gate
    EXPECT_EQ(probe->events, (std::vector<std::string>{"TriggerEnter:Gate", "TriggerExit:Gate"}));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MultiFixtureTest,
    ::testing::Values(MultiFixtureCase{"ConcavePolygon",
                                       [](GameObject* o) {
                                           // At y = 0 the arms leave a gap of 0.4, narrower than
                                           // the ball's 0.6, so the ball touches one arm or the
                                           // other all the way through and a single exit is right.
                                           auto* p = o->AddComponent<PolygonCollider2D>();
                                           // A "U" opening upwards: cut into several triangles.
                                           p->SetPoints({{-0.5f, -1},
                                                         {0.5f, -1},
                                                         {0.5f, 1},
                                                         {0.2f, 1},
                                                         {0.2f, -0.5f},
                                                         {-0.2f, -0.5f},
                                                         {-0.2f, 1},
                                                         {-0.5f, 1}});
                                       }},
                      MultiFixtureCase{
                          "EdgeChain",
                          [](GameObject* o) {
                              // Four points make three joined edges on one collider.
                              auto* e = o->AddComponent<EdgeCollider2D>();
                              e->SetPoints({{0, -1}, {0.1f, -0.3f}, {-0.1f, 0.3f}, {0, 1}});
                          }}),
    CaseName());

TEST_F(TriggerEventsTest, EnterArrivesInTheStepThatMadeTheOverlapWithPosesWritten) {
    GameObject* wall = Object("Wall", {0.5f, 0});
    Box(wall, {0.2f, 2}, true);
    GameObject* ball = Object("Ball", {0, 0});
    Circle(ball, 0.1f);
    auto* rb = FloatingBody(ball, {10, 0});
    ContactProbe* probe = Probe(ball);
    Vec2 seenAt{};
    probe->onEvent = [&](const std::string&, Collider&) {
        // Read inside the handler, not after the step, to show that the transform already holds
        // the new pose when the event arrives.
        seenAt = ball->transform.Position().xy();
    };

    Step(1);  // ball ends at x = 0.2, its edge at 0.3: not yet in the wall (0.4..0.6)
    EXPECT_TRUE(probe->events.empty());
    Step(1);  // x = 0.4: overlapping
    ASSERT_EQ(probe->events, (std::vector<std::string>{"TriggerEnter:Wall"}));
    EXPECT_NEAR(seenAt.x, 0.4f, 1e-4f);
    EXPECT_EQ(seenAt, rb->position());
}

TEST_F(TriggerEventsTest, BothSidesHearItOnTheColliderObjectAndOnTheBodyObject) {
    GameObject* enemy = Object("Enemy", {0, 0});
    FloatingBody(enemy);
    // The hit area has no body of its own, so its collider belongs to the body on its parent. That
    // is why one overlap is heard by both objects.
    GameObject* hitArea = Object("HitArea", {0, 1}, enemy);
    Box(hitArea, {1, 1}, true);
    GameObject* coin = Object("Coin", {0, 1});
    Circle(coin, 0.2f, true);
    ContactProbe* onEnemy = Probe(enemy);
    ContactProbe* onHitArea = Probe(hitArea);
    ContactProbe* onCoin = Probe(coin);
    Step(1);
    EXPECT_EQ(onHitArea->events, (std::vector<std::string>{"TriggerEnter:Coin"}));
    EXPECT_EQ(onEnemy->events, (std::vector<std::string>{"TriggerEnter:Coin"}));
    // The coin is told of the collider's object, not of the body's, and only once although two
    // objects listen on the other side.
    EXPECT_EQ(onCoin->events, (std::vector<std::string>{"TriggerEnter:HitArea"}));
}

// The enter and exit fields hold just the event kind; the test adds ":Wall" before comparing.
struct KindCase {
    const char* name;
    bool moverTrigger;
    bool wallTrigger;
    const char* enter;
    const char* exit;
};

class KindTest : public TriggerEventsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindTest, TriggersOverlapAndSolidsCollide) {
    const KindCase& c = GetParam();
    GameObject* wall = Object("Wall", {0, 0});
    Box(wall, {1, 1}, c.wallTrigger);
    // The circle's bottom is at 0.85 - 0.4 = 0.45 and the wall's top at 0.5, a shallow overlap
    // that is there from the first step for triggers and solids alike.
    GameObject* ball = Object("Ball", {0, 0.85f});
    Circle(ball, 0.4f, c.moverTrigger);
    Rigidbody2D* rb = FloatingBody(ball);
    ContactProbe* probe = Probe(ball);
    Step(1);
    ASSERT_EQ(probe->events, (std::vector<std::string>{std::string(c.enter) + ":Wall"}));
    // Jumping away ends the contact, but the exit is only reported by the next step.
    rb->SetPosition({0, 5});
    Step(1);
    EXPECT_EQ(probe->events.back(), std::string(c.exit) + ":Wall");
    EXPECT_EQ(probe->events.size(), 2u);
}

// One trigger in the pair is enough to make it a trigger event; only two solids give collision
// events.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindTest,
    ::testing::Values(KindCase{"TriggerMover", true, false, "TriggerEnter", "TriggerExit"},
                      KindCase{"TriggerWall", false, true, "TriggerEnter", "TriggerExit"},
                      KindCase{"BothTriggers", true, true, "TriggerEnter", "TriggerExit"},
                      KindCase{"Solids", false, false, "CollisionEnter", "CollisionExit"}),
    CaseName());

TEST_F(TriggerEventsTest, SolidContactCarriesPointsNormalAndRelativeVelocity) {
    GameObject* ground = Object("Ground", {0, 0});
    Box(ground, {10, 1});
    GameObject* crate = Object("Crate", {0, 1.2f});
    Box(crate, {0.5f, 0.5f});
    FloatingBody(crate, {0, -3});
    ContactProbe* onCrate = Probe(crate);
    ContactProbe* onGround = Probe(ground);
    // The crate's bottom starts at 0.95, 0.45 above the ground, and moves 0.06 a step, so it lands
    // in the eighth step. The remaining steps show that a lasting contact gives no second enter.
    Step(10);
    ASSERT_EQ(onCrate->collisions.size(), 1u);
    const Collision& hit = onCrate->collisions[0];
    EXPECT_EQ(&hit.gameObject(), ground);
    EXPECT_EQ(hit.rigidbody, nullptr);  // the ground has a static body of its own
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-4f);  // from the ground up to the crate
    EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.05f);
    // Relative velocity is the other side's minus one's own: 0 - (-3) = 3 for the crate, and -3
    // for the ground below. The normal flips in the same way.
    EXPECT_NEAR(hit.relativeVelocity.y, 3, 0.1f);  // the ground "comes at" the crate
    ASSERT_EQ(onGround->collisions.size(), 1u);
    EXPECT_NEAR(onGround->collisions[0].contacts[0].normal.y, -1, 1e-4f);
    EXPECT_NEAR(onGround->collisions[0].relativeVelocity.y, -3, 0.1f);
}

TEST_F(TriggerEventsTest, DisablingAColliderSendsTheExitAfterTheNextStep) {
    GameObject* zone = Object("Zone", {0, 0});
    BoxCollider2D* zoneBox = Box(zone, {2, 2}, true);
    GameObject* ball = Object("Ball", {0, 0});
    Circle(ball, 0.2f);
    FloatingBody(ball);
    ContactProbe* probe = Probe(ball);
    Step(1);
    ASSERT_EQ(probe->events.size(), 1u);
    // Disabling must not call handlers on the spot; the count stays at 1 until a step has run.
    zoneBox->SetEnabled(false);
    EXPECT_EQ(probe->events.size(), 1u);
    Step(1);
    EXPECT_EQ(probe->events.back(), "TriggerExit:Zone");
    zoneBox->SetEnabled(true);
    Step(1);
    EXPECT_EQ(probe->events.back(), "TriggerEnter:Zone");
}

TEST_F(TriggerEventsTest, AnObjectDestroyedInItsOwnHandlerHearsNothingMore) {
    // The names come from x times ten: Wall10 and Wall15.
    for (float x : {1.f, 1.5f})
        Box(Object("Wall" + std::to_string(int(x * 10)), {x, 0}), {0.2f, 2}, true);
    GameObject* ball = Object("Ball", {0, 0});
    Circle(ball, 0.1f, true);
    // At 2 m per step the ball crosses 0.9..1.1 and 1.4..1.6 at once, so further events are
    // already due when the first handler runs.
    FloatingBody(ball, {100, 0})->SetBullet(true);  // crosses both walls in one step
    ContactProbe* probe = Probe(ball);
    // The object is still there after this call and is removed during the frames below. In
    // between, the events waiting for it have to be dropped.
    probe->onEvent = [&](const std::string&, Collider&) { t.world.Destroy(ball); };
    GameObject* wall = t.world.Find("Wall10");
    ContactProbe* wallProbe = Probe(wall);
    Step(1);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"TriggerEnter:Wall10"}));
    EXPECT_TRUE(wallProbe->events.empty()) << "the other side of a dropped event hears nothing";
    t.Frames(3);  // the destroy goes through; later steps see no ball
    EXPECT_EQ(t.world.Find("Ball"), nullptr);
    // Just the two walls are left.
    EXPECT_EQ(physics->BodyCount(), 2);
}

// Whatever a handler does to the world, the step it came from is over.
struct HandlerActionCase {
    const char* name;
    // Runs inside the spear's handler, with self as the spear and other as the collider it has
    // entered.
    std::function<void(GameObject& self, Collider& other, World& world)> act;
};

class HandlerActionTest : public TriggerEventsTest,
                          public ::testing::WithParamInterface<HandlerActionCase> {};

TEST_P(HandlerActionTest, ChangingTheWorldFromAHandlerIsSafe) {
    GameObject* ground = Object("Ground", {0, 0});
    Box(ground, {10, 1});
    GameObject* coin = Object("Coin", {0, 1});
    Circle(coin, 0.3f, true);
    GameObject* spear = Object("Spear", {0, 2});
    Box(spear, {0.6f, 0.1f}, true);
    auto* rb = spear->AddComponent<Rigidbody2D>();
    // About 0.4 m per step: the spear's bottom starts at 1.95 and the coin's top is at 1.3, so it
    // meets the coin in the second step, before the ground.
    rb->SetVelocity({0, -20});
    rb->SetBullet(true);
    ContactProbe* probe = Probe(spear);
    int acted = 0;
    probe->onEvent = [&](const std::string& kind, Collider& other) {
        // The counter goes up for each trigger enter, but only the first one runs the action.
        // Other kinds stop at the left of the && and are not counted.
        if (kind == "TriggerEnter" && acted++ == 0) GetParam().act(*spear, other, t.world);
    };
    // Whole frames instead of bare steps, so that changes put off until later in a frame, such as
    // destroying an object, are carried out too.
    t.Frames(30);
    EXPECT_GE(acted, 1);
    // The world goes on working afterwards.
    EXPECT_TRUE(physics->Raycast({5, 5}, {0, -1}));
    t.Frames(5);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, HandlerActionTest,
    ::testing::Values(
        HandlerActionCase{"StopSimulating",
                          [](GameObject& self, Collider&, World&) {
                              auto* rb = self.GetComponent<Rigidbody2D>();
                              // The two setters after this act on a body that has just left the
                              // simulation and must cope with that.
                              rb->SetSimulated(false);
                              rb->SetVelocity({});
                              rb->SetConstraints(RigidbodyConstraints::FreezeAll);
                          }},
        HandlerActionCase{"DestroyOther", [](GameObject&, Collider& other,
                                             World& w) { w.Destroy(&other.gameObject()); }},
        HandlerActionCase{"DeactivateSelf",
                          [](GameObject& self, Collider&, World&) { self.SetActive(false); }},
        HandlerActionCase{"DisableOtherCollider",
                          [](GameObject&, Collider& other, World&) { other.SetEnabled(false); }},
        HandlerActionCase{"MakeOtherSolid",
                          [](GameObject&, Collider& other, World&) { other.SetTrigger(false); }},
        HandlerActionCase{"RemoveOwnBody",
                          [](GameObject& self, Collider&, World& w) {
                              // Takes away only the body; the spear's collider stays behind and
                              // has to go on without it.
                              w.Destroy(self.GetComponent<Rigidbody2D>());
                          }},
        HandlerActionCase{"AddColliderAndBody",
                          [](GameObject&, Collider&, World& w) {
                              // The new object sits at the coin's centre, in the middle of the
                              // overlap being reported. Its collider is added before its body, so
                              // the body has to take over a collider that already exists.
                              GameObject* o = w.CreateObject("Debris");
                              o->transform.SetPosition(Vec2{0, 1});
                              o->AddComponent<CircleCollider2D>();
                              o->AddComponent<Rigidbody2D>();
                          }},
        HandlerActionCase{"ReparentSelf", [](GameObject& self, Collider& other,
                                             World&) { self.SetParent(&other.gameObject()); }}),
    CaseName());

}  // namespace
}  // namespace vh::test
