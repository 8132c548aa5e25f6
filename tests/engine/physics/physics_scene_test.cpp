/*
 * Loads a scene from the test data and follows its physics components from plain loaded values to
 * live members of the physics world. Load brings the scene in without running a frame, so the
 * settings can be read first; Frames then lets the world take the components in. The last test
 * reverses the order and installs physics after the scene is already there.
 */
#include <gtest/gtest.h>

#include "engine/physics/edge_collider2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace vh::test {
namespace {

class PhysicsSceneTest : public ::testing::Test {
  protected:
    // Returns null when no scene of that name is loaded, so callers assert on the result before
    // they use it.
    Scene* Load(const std::string& name) {
        t.world.scenes().LoadScene(name);
        t.world.scenes().ProcessOperations();
        return t.world.scenes().GetSceneByName(name);
    }
    // Declared before physics because Install needs its world, and so that physics is destroyed
    // first.
    TestWorld t{std::string(VORNHOLD_TEST_DATA) + "/physics"};
    std::unique_ptr<PhysicsWorld> physics = PhysicsWorld::Install(t.world);
};

TEST_F(PhysicsSceneTest, SceneFilesSetBodiesCollidersAndJoints) {
    Scene* scene = Load("Hanging");
    ASSERT_NE(scene, nullptr);
    GameObject* lamp = scene->Find("Lamp");
    auto* rb = lamp->GetComponent<Rigidbody2D>();
    EXPECT_EQ(rb->bodyType(), BodyType::Dynamic);
    EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_TRUE(rb->bullet());
    EXPECT_EQ(rb->linearDrag(), 0.5f);
    EXPECT_EQ(scene->Find("Hook")->GetComponent<Rigidbody2D>()->bodyType(), BodyType::Kinematic);
    EXPECT_TRUE(scene->Find("Hook")->GetComponent<Collider>()->isTrigger());
    EXPECT_EQ(scene->Find("Ground")->GetComponent<BoxCollider2D>()->size(), (Vec2{20, 1}));
    auto* joint = lamp->GetComponent<HingeJoint2D>();
    // The joint names its partner in the file; it must resolve to the very component on Hook, not
    // to an equal one.
    EXPECT_EQ(joint->connectedBody(), scene->Find("Hook")->GetComponent<Rigidbody2D>());
    EXPECT_EQ(joint->limits().max, 30);
    auto* shade = lamp->Find("Shade")->GetComponent<PolygonCollider2D>();
    EXPECT_EQ(shade->points().size(), 3u);

    t.Frames(3);
    EXPECT_TRUE(joint->InWorld());
    EXPECT_EQ(shade->attachedRigidbody(), rb);
    EXPECT_NEAR(rb->mass(), 2, 1e-4f);
    EXPECT_TRUE(physics->OverlapPoint({0, 3.7f}));   // the shade, 0.5 below the lamp, raised 0.1
    EXPECT_TRUE(physics->Raycast({-6, 1}, {1, 0}));  // the fence
}

TEST_F(PhysicsSceneTest, AShapelessColliderIsNamedAndTheRestStillWorks) {
    Scene* scene = Load("Hanging");
    ASSERT_NE(scene, nullptr);
    t.Frames(1);
    EXPECT_TRUE(
        t.LogContains("PolygonCollider2D on Sliver has no shape: fewer than 3 distinct points"));
    // One collider without a shape stays out of the world, but must not keep its neighbours in the
    // scene out.
    EXPECT_FALSE(scene->Find("Sliver")->GetComponent<Collider>()->InWorld());
    EXPECT_TRUE(scene->Find("Ground")->GetComponent<Collider>()->InWorld());
}

TEST_F(PhysicsSceneTest, PhysicsInstalledAfterTheSceneTakesItIn) {
    // Drops the fixture's world before loading, so the scene comes up with no physics at all and
    // Install has to find existing objects.
    physics.reset();
    Scene* scene = Load("Hanging");
    ASSERT_NE(scene, nullptr);
    t.Frames(1);
    physics = PhysicsWorld::Install(t.world);
    t.Frames(2);
    EXPECT_TRUE(scene->Find("Lamp")->GetComponent<HingeJoint2D>()->InWorld());
    // Sliver counts as a body even though its collider has no shape.
    EXPECT_EQ(physics->BodyCount(), 5);  // ground, hook, lamp, fence, sliver
    EXPECT_EQ(PhysicsWorld::Install(t.world), nullptr) << "one physics per world";
}

}  // namespace
}  // namespace vh::test
