/*
 * Hangs a bar from a hinge and checks that the joint holds its anchor in place, lets go when it is
 * switched off or loses the connected body, and reports a missing body. The joint is made, remade
 * or released during a step, so the tests step before they ask about it. Where the bar should stay
 * is measured by turning the local anchor back into world space.
 */
#include <gtest/gtest.h>

#include "engine/physics/hinge_joint2d.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace vh::test {
namespace {

class HingeJointTest : public PhysicsTest {
  protected:
    // A 1 m bar hanging from its top end at (0, 5).
    void SetUp() override {
        bar = Object("Bar", {0.3f, 4.5f});
        Box(bar, {0.1f, 1});
        rb = bar->AddComponent<Rigidbody2D>();
        joint = bar->AddComponent<HingeJoint2D>();
        // The bar's centre at (0.3, 4.5) plus this local offset puts the pivot at (0.3, 5).
        joint->SetAnchor({0, 0.5f});
    }
    // Worked out from the bar's current transform on each call, so it shows where the swinging bar
    // has carried its anchor.
    Vec2 AnchorInWorld() const { return bar->transform.TransformPoint(Vec3{joint->anchor()}).xy(); }

    GameObject* bar;
    Rigidbody2D* rb;
    HingeJoint2D* joint;
};

TEST_F(HingeJointTest, HoldsTheBodyAtItsAnchorWhileItSwings) {
    Step(1);
    EXPECT_TRUE(joint->InWorld());
    EXPECT_NEAR(joint->connectedAnchor().x, 0.3f, 1e-4f) << "configured from the anchor";
    EXPECT_NEAR(joint->connectedAnchor().y, 5, 1e-4f);
    rb->SetVelocity({3, 0});
    Step(100);
    EXPECT_NEAR(AnchorInWorld().x, 0.3f, 0.02f);
    EXPECT_NEAR(AnchorInWorld().y, 5, 0.02f);
    EXPECT_GT(std::fabs(rb->rotation()), 1) << "free to turn";
}

TEST_F(HingeJointTest, SwitchedOffItLetsGoAndSwitchedOnItHoldsAgain) {
    Step(5);
    joint->SetEnabled(false);
    Step(25);
    EXPECT_FALSE(joint->InWorld());
    // Half a second of free fall takes the centre from 4.5 to about 3.3.
    EXPECT_LT(bar->transform.Position().y, 3.5f);
    joint->SetEnabled(true);  // made again where the body is now
    Vec2 heldAt = AnchorInWorld();
    Step(25);
    EXPECT_TRUE(joint->InWorld());
    EXPECT_NEAR(AnchorInWorld().y, heldAt.y, 0.05f);
}

TEST_F(HingeJointTest, AConnectedBodyCarriesTheAnchorAndItsLossReleasesTheJoint) {
    GameObject* hook = Object("Hook", {0.3f, 5});
    hook->transform.localScale = {2, 2};
    Box(hook, {0.2f, 0.2f});
    auto* hookBody = hook->AddComponent<Rigidbody2D>();
    hookBody->SetBodyType(BodyType::Kinematic);
    joint->SetConnectedBody(hookBody);
    Step(1);
    // The hook sits exactly on the pivot, so the anchor is the origin of its local space.
    EXPECT_NEAR(joint->connectedAnchor().x, 0, 1e-4f) << "in the hook's scaled local space";
    EXPECT_NEAR(joint->connectedAnchor().y, 0, 1e-4f);
    for (int i = 0; i < 50; ++i) {
        hook->transform.SetPosition(Vec2{0.3f + 0.02f * i, 5});
        Step(1);
    }
    // The last pass has i = 49, and 0.3 + 0.02 × 49 = 1.28.
    EXPECT_NEAR(AnchorInWorld().x, 1.28f, 0.05f);

    t.world.Destroy(hook);
    t.Frames(1);
    Step(1);
    EXPECT_FALSE(joint->InWorld());
    Step(25);
    // Without the hook the bar must fall freely; still held, its centre would stay near 4.5.
    EXPECT_LT(bar->transform.Position().y, 4);
}

TEST_F(HingeJointTest, AJointWithoutABodyOfItsOwnSaysSo) {
    GameObject* loose = Object("Loose", {0, 0});
    auto* j = loose->AddComponent<HingeJoint2D>();
    Step(1);
    EXPECT_FALSE(j->InWorld());
    EXPECT_TRUE(t.LogContains("HingeJoint2D on Loose needs a Rigidbody2D"));
}

}  // namespace
}  // namespace vh::test
