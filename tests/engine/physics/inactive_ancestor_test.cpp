// An object under a deactivated grandparent is inactive in every way that counts: its
// behaviours get OnDisable and no Update, and its colliders leave the physics world.
#include "tests/engine/physics/physics_fixture.hpp"

namespace vh::test {
namespace {

struct Counter : Behaviour {
    int updates = 0, disables = 0, enables = 0;
    void Update() override { ++updates; }
    void OnDisable() override { ++disables; }
    void OnEnable() override { ++enables; }
};

using InactiveAncestorTest = PhysicsTest;

TEST_F(InactiveAncestorTest, AGrandchildOfADeactivatedObjectIsDisabledStillAndOutOfTheWorld) {
    GameObject* grandparent = Object("Grandparent", {0, 0});
    GameObject* parent = Object("Parent", {0, 0}, grandparent);
    GameObject* child = Object("Child", {3, 0}, parent);
    Box(child, {1, 1});
    auto* counter = child->AddComponent<Counter>();
    t.Frames(1);
    ASSERT_EQ(counter->updates, 1);
    ASSERT_NE(physics->OverlapPoint({3, 0}), nullptr);

    grandparent->SetActive(false);
    t.Frames(2);
    EXPECT_TRUE(parent->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(counter->disables, 1);
    EXPECT_EQ(counter->updates, 1);
    EXPECT_EQ(physics->OverlapPoint({3, 0}), nullptr);

    grandparent->SetActive(true);
    t.Frames(1);
    EXPECT_EQ(counter->enables, 2);
    EXPECT_EQ(counter->updates, 2);
    EXPECT_NE(physics->OverlapPoint({3, 0}), nullptr);
}

}  // namespace
}  // namespace vh::test
