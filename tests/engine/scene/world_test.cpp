/*
 * Steps a small test world through counted frames and checks the order of its behaviours' hooks,
 * delayed destruction, lookups and transforms. The hooks append "label.Hook" to one shared list,
 * which the fixture empties before each test and some tests compare whole. Time moves only through
 * Frames, so setup between two calls belongs to neither frame.
 */
#include "engine/scene/world.hpp"

#include <gtest/gtest.h>

#include "tests/support/test_world.hpp"

namespace vh {
namespace {

std::vector<std::string> g_events;

// Awake and OnEnable run inside AddComponent when the object is active, before the caller can set
// the label, so they are logged as ".Awake" and ".OnEnable".
struct Recorder : Behaviour {
    std::string label;
    void Awake() override { g_events.push_back(label + ".Awake"); }
    void OnEnable() override { g_events.push_back(label + ".OnEnable"); }
    void Start() override { g_events.push_back(label + ".Start"); }
    void Update() override { g_events.push_back(label + ".Update"); }
    void LateUpdate() override { g_events.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_events.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(label + ".OnDestroy"); }
};

// The lower order puts this type first in the Start, Update and LateUpdate passes, though its
// object is made second.
struct Early : Recorder {
    static constexpr int kExecutionOrder = -10;
    void Update() override { g_events.push_back(label + ".Update"); }
};

class WorldTest : public ::testing::Test {
  protected:
    void SetUp() override { g_events.clear(); }
    test::TestWorld t;
};

TEST_F(WorldTest, HandlersRunInFrameOrderAndExecutionOrderBeatsCreationOrder) {
    GameObject* a = t.world.CreateObject("A");
    auto* late = a->AddComponent<Recorder>();
    late->label = "late";
    auto* early = t.world.CreateObject("B")->AddComponent<Early>();
    early->label = "early";
    // Drops the unlabelled Awake and OnEnable entries, leaving only what the frames log.
    g_events.clear();
    t.Frames(2);
    // The passes go hook by hook, not object by object: both Updates come before the first
    // LateUpdate.
    std::vector<std::string> frame = {"early.Update", "late.Update", "early.LateUpdate",
                                      "late.LateUpdate"};
    // Start comes once, for both objects before the first Update, so two frames give 2 + 4 + 4
    // entries.
    std::vector<std::string> expected = {"early.Start", "late.Start"};
    expected.insert(expected.end(), frame.begin(), frame.end());
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(g_events, expected);
}

TEST_F(WorldTest, InactiveObjectWakesOnFirstActivationAndStopsUpdating) {
    GameObject* o = t.world.CreateObject("O");
    // Must come before AddComponent: on an active object Awake would run at once and the list
    // would not stay empty.
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>();
    r->label = "r";
    t.Frames(1);
    EXPECT_TRUE(g_events.empty());
    o->SetActive(true);
    t.Frames(1);
    o->SetActive(false);
    // A frame after switching off adds nothing, so OnDisable stays the last entry.
    t.Frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                                  "r.LateUpdate", "r.OnDisable"}));
}

TEST_F(WorldTest, DestroyRunsAtEndOfFrameOrAfterGameDelayAndRefsReadAbsent) {
    GameObject* parent = t.world.CreateObject("Parent");
    GameObject* child = t.world.CreateObject("Child", parent);
    auto* r = child->AddComponent<Recorder>();
    r->label = "child";
    // Refs turn false once their object is gone, which a raw pointer cannot show.
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> childRef(r);

    t.world.Destroy(parent, 0.5f);
    t.Frames(29);  // 29/60 s < 0.5 s
    EXPECT_TRUE(parentRef);
    t.world.time.timeScale = 0;  // a paused game keeps what waits in game time
    t.Frames(30);
    EXPECT_TRUE(parentRef);
    t.world.time.timeScale = 1;
    // The 30th unpaused frame brings game time to 30/60 = 0.5 s. The 30 paused frames added
    // nothing, and the child goes with its parent.
    t.Frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(g_events.back(), "child.OnDestroy");
    EXPECT_EQ(t.world.Find("Child"), nullptr);
}

TEST_F(WorldTest, FindByNameTagAndChildPath) {
    GameObject* root = t.world.CreateObject("GameplayUI");
    GameObject* finish = t.world.CreateObject("Finish", root);
    GameObject* menu = t.world.CreateObject("Menu", finish);
    menu->tag = "Enemy";
    GameObject* other = t.world.CreateObject("Other");
    other->tag = "Enemy";
    // A path given to an object starts below it, while one given to the world starts with the
    // outermost object's name. A bare name also finds an object nested two levels down.
    EXPECT_EQ(root->Find("Finish/Menu"), menu);
    EXPECT_EQ(t.world.Find("GameplayUI/Finish/Menu"), menu);
    EXPECT_EQ(t.world.Find("Menu"), menu);
    EXPECT_EQ(root->Find("Finish/Nope"), nullptr);
    EXPECT_EQ(t.world.FindAllWithTag("Enemy").size(), 2u);
    // Tag searches pass over inactive objects, so only the menu is left of the two.
    other->SetActive(false);
    EXPECT_EQ(t.world.FindAllWithTag("Enemy").size(), 1u);
    EXPECT_EQ(t.world.FindWithTag("Enemy"), menu);
    EXPECT_EQ(t.world.FindWithTag("Player"), nullptr);
}

TEST_F(WorldTest, WorldPoseFollowsParentAndSetParentKeepsWorldPose) {
    GameObject* parent = t.world.CreateObject("P");
    parent->transform.localPosition = {10, 0, 0};
    parent->transform.localRotation = 90;
    parent->transform.localScale = {2, 2};
    GameObject* child = t.world.CreateObject("C", parent);
    child->transform.localPosition = {1, 0, 0};
    // The parent's scale turns (1, 0) into (2, 0), its 90 degrees turn that into (0, 2), and its
    // position adds (10, 0), giving (10, 2).
    Vec3 p = child->transform.Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(child->transform.Rotation(), 90, 1e-4);
    // Without a parent, local and world pose are the same, so local y becomes 2. Keeping the old
    // local position would leave it at 0.
    child->SetParent(nullptr);
    EXPECT_NEAR(child->transform.localPosition.y, 2, 1e-4);
    EXPECT_EQ(child->parent(), nullptr);
}

}  // namespace
}  // namespace vh
