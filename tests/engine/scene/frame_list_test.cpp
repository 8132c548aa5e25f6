/*
 * Checks that the world's list of one component type holds the members that are active and
 * enabled, in creation order. Listed joins in OnEnable and leaves in OnDisable, so the test
 * changes membership through SetEnabled, SetActive and Destroy and reads it back with Members.
 */
#include "engine/scene/frame_list.hpp"

#include <gtest/gtest.h>

#include "tests/support/test_world.hpp"

namespace vh {
namespace {

struct Listed : Behaviour {
    void OnEnable() override { world().FrameListOf<Listed>().Join(*this); }
    void OnDisable() override { world().FrameListOf<Listed>().Leave(*this); }
};

// The result is a vector of its own, so it stays as it was when the list changes later.
std::vector<Listed*> Members(World& world) {
    std::vector<Listed*> out;
    world.FrameListOf<Listed>().Snapshot(out);
    return out;
}

TEST(FrameList, HoldsTheActiveEnabledMembersInCreationOrder) {
    test::TestWorld t;
    GameObject* parent = t.world.CreateObject("Parent");
    Listed* a = parent->AddComponent<Listed>();
    Listed* b = t.world.CreateObject("Child", parent)->AddComponent<Listed>();
    Listed* c = t.world.CreateObject("Other")->AddComponent<Listed>();
    EXPECT_EQ(Members(t.world), (std::vector<Listed*>{a, b, c}));

    a->SetEnabled(false);
    EXPECT_EQ(Members(t.world), (std::vector<Listed*>{b, c}));
    a->SetEnabled(true);  // back in its place, not at the end
    EXPECT_EQ(Members(t.world), (std::vector<Listed*>{a, b, c}));

    parent->SetActive(false);  // takes the child's member along
    EXPECT_EQ(Members(t.world), (std::vector<Listed*>{c}));
    parent->SetActive(true);
    EXPECT_EQ(Members(t.world), (std::vector<Listed*>{a, b, c}));

    t.world.Destroy(&b->gameObject());
    t.Frames(1);
    EXPECT_EQ(Members(t.world), (std::vector<Listed*>{a, c}));
    // This call takes the component, the one above took the object; either way the member is gone
    // one frame later.
    t.world.Destroy(c);
    t.Frames(1);
    EXPECT_EQ(Members(t.world), (std::vector<Listed*>{a}));
}

}  // namespace
}  // namespace vh
