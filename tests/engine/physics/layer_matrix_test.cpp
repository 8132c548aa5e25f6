/*
 * Sets pairs in the static layer-ignore matrix and watches what the fixture's world does with
 * them. One test reads entries straight back; the other two place objects on layers, step the
 * world, and judge by recorded trigger events or by a final height. In those two, a changed pair
 * or layer is followed by Step before the result is read.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics2d.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace vh::test {
namespace {

constexpr int kSpear = 9;
constexpr int kBoss = 11;

class LayerMatrixTest : public PhysicsTest {};

TEST_F(LayerMatrixTest, TheMatrixIsSymmetricAndStartsAllMeeting) {
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kSpear, kBoss));
    Physics2D::IgnoreLayerCollision(kSpear, kBoss);
    // Set as (9, 11) and read as (11, 9), so one call has to cover both orders.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kBoss, kSpear));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kSpear, kSpear));
    Physics2D::IgnoreLayerCollision(kBoss, kSpear, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kSpear, kBoss));
    Physics2D::IgnoreLayerCollision(kSpear, 40);  // out of range: nothing happens
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(kSpear, 40));
}

TEST_F(LayerMatrixTest, SwitchingAPairAtRunTimeEndsAndBeginsItsContacts) {
    GameObject* boss = Object("Boss", {0, 0});
    boss->layer = kBoss;
    Box(boss, {2, 2}, true);
    GameObject* spear = Object("Spear", {0, 0});
    spear->layer = kSpear;
    Box(spear, {1, 0.1f}, true);
    FloatingBody(spear);
    ContactProbe* probe = Probe(spear);
    Physics2D::IgnoreLayerCollision(kSpear, kBoss);
    Step(3);
    EXPECT_TRUE(probe->events.empty());

    Physics2D::IgnoreLayerCollision(kSpear, kBoss, false);
    Step(1);  // found again by the step, reported after it
    EXPECT_EQ(probe->events, (std::vector<std::string>{"TriggerEnter:Boss"}));

    Physics2D::IgnoreLayerCollision(kSpear, kBoss, true);
    Step(1);
    EXPECT_EQ(probe->events.back(), "TriggerExit:Boss");

    // Pair 9/11 is still ignored here; the spear enters again because 0/11 never was.
    spear->layer = 0;  // a new layer is taken over at the next step
    Step(1);
    EXPECT_EQ(probe->events.back(), "TriggerEnter:Boss");
}

TEST_F(LayerMatrixTest, SolidsOnIgnoredLayersPassThroughEachOther) {
    GameObject* ground = Object("Ground", {0, 0});
    ground->layer = 8;
    Box(ground, {10, 1});
    GameObject* ball = Object("Ball", {0, 2});
    ball->layer = 13;
    Circle(ball, 0.3f);
    ball->AddComponent<Rigidbody2D>();
    Physics2D::IgnoreLayerCollision(8, 13);
    // 100 steps are 2 s, a free fall of about 19.6 m from y = 2; a ground that still collided
    // would hold the ball near y = 0.8.
    Step(100);
    EXPECT_LT(ball->transform.Position().y, -5);
}

}  // namespace
}  // namespace vh::test
