#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace vh::test {
namespace {

class TriggerSweepTest : public PhysicsTest {
  protected:
    // A spear: a bullet body with a thin trigger along its flight direction (+x).
    Rigidbody2D* Spear(Vec2 at, float speed, float length = 0.6f) {
        spear = Object("Spear", at);
        Box(spear, {length, 0.05f}, true);
        Rigidbody2D* rb = FloatingBody(spear, {speed, 0});
        rb->SetBullet(true);
        probe = Probe(spear);
        return rb;
    }
    void ThinTrigger(const std::string& name, float x, float width = 0.2f) {
        Box(Object(name, {x, 0}), {width, 2}, true);
    }
    GameObject* spear = nullptr;
    ContactProbe* probe = nullptr;
};

struct CrossingCase {
    const char* name;
    float speed;      // m/s, with 0.02 s steps
    float width;      // of the trigger, m
    float spearSize;  // length of the spear's trigger, m
};

class CrossingTest : public TriggerSweepTest, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(CrossingTest, AFastSpearNeverSkipsAThinTrigger) {
    const CrossingCase& c = GetParam();
    // Try many start offsets so that no step happens to end inside the trigger.
    for (int offset = 0; offset < 10; ++offset) {
        Spear({-3 - 0.077f * offset, 0}, c.speed, c.spearSize);
        ThinTrigger("Enemy", 2, c.width);
        Step(static_cast<int>(10 / (c.speed * kStep)) + 2);
        EXPECT_EQ(probe->events,
                  (std::vector<std::string>{"TriggerEnter:Enemy", "TriggerExit:Enemy"}))
            << "start offset " << offset;
        t.world.Destroy(spear);
        t.world.Destroy(t.world.Find("Enemy"));
        t.Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, CrossingTest,
                         ::testing::Values(CrossingCase{"Spear40", 40, 0.2f, 0.6f},
                                           CrossingCase{"Spear60", 60, 0.2f, 0.6f},
                                           CrossingCase{"TinyTipAt40", 40, 0.2f, 0.02f},
                                           CrossingCase{"PaperTrigger", 40, 0.01f, 0.6f}),
                         CaseName());

TEST_F(TriggerSweepTest, EverythingCrossedInOneStepArrivesInPathOrder) {
    ThinTrigger("C", 1.6f);
    ThinTrigger("A", 0.6f);
    ThinTrigger("B", 1.1f);
    Spear({0, 0}, 100, 0.1f);  // 2 m per step
    Step(1);
    EXPECT_EQ(probe->events,
              (std::vector<std::string>{"TriggerEnter:A", "TriggerExit:A", "TriggerEnter:B",
                                        "TriggerExit:B", "TriggerEnter:C", "TriggerExit:C"}));
}

TEST_F(TriggerSweepTest, GroundReachedInTheStepComesAfterWhatWasCrossedBeforeIt) {
    ThinTrigger("Coin", 0.8f);
    GameObject* ground = Object("Ground", {3, 0});
    Box(ground, {2, 4});
    Spear({0, 0}, 100, 0.1f);  // ends the step at x = 2, inside the ground
    Step(1);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"TriggerEnter:Coin", "TriggerExit:Coin",
                                                       "TriggerEnter:Ground"}));
    Step(1);
    EXPECT_EQ(probe->Count("TriggerEnter:Ground"), 1) << "no second enter from Box2D";
}

TEST_F(TriggerSweepTest, AColliderLeftDuringTheStepExitsBeforeTheNextIsEntered) {
    GameObject* block = Object("Block", {0, 0});
    Box(block, {1, 2}, true);
    ThinTrigger("Enemy", 1.2f);
    Spear({0, 0}, 100, 0.1f);
    Step(1);  // starts in Block, leaves it at 0.55, crosses Enemy at 1.05..1.35
    EXPECT_EQ(probe->events, (std::vector<std::string>{"TriggerEnter:Block", "TriggerExit:Block",
                                                       "TriggerEnter:Enemy", "TriggerExit:Enemy"}));
}

TEST_F(TriggerSweepTest, ASpearThatStopsInItsHandlerSticksWhereItIs) {
    GameObject* ground = Object("Ground", {2, 0});
    Box(ground, {1, 4});
    Rigidbody2D* rb = Spear({0, 0}, 40);
    probe->onEvent = [&](const std::string& kind, Collider&) {
        if (kind != "TriggerEnter") return;
        rb->SetSimulated(false);
        rb->SetVelocity({});
        rb->SetConstraints(RigidbodyConstraints::FreezeAll);
    };
    Step(10);
    float stuckAt = rb->position().x;
    EXPECT_GT(stuckAt, 1.2f);
    EXPECT_LT(stuckAt, 2.5f);
    Step(10);
    EXPECT_EQ(rb->position().x, stuckAt);
    // Leaving the world ends the overlap, like disabling a collider; then all is quiet.
    EXPECT_EQ(probe->events,
              (std::vector<std::string>{"TriggerEnter:Ground", "TriggerExit:Ground"}));
}

}  // namespace
}  // namespace vh::test
