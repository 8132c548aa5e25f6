// The game's animator controllers hold the states its timed sequences wait for: each
// sequence sets a parameter, waits for a state, then for its clip to play through.
#include <gtest/gtest.h>

#include "engine/anim/animation_system.hpp"
#include "engine/anim/animator.hpp"
#include "tests/support/test_world.hpp"

namespace vh {
namespace {

// One wait of the game: setting parameter must lead to state, which must last until playedThrough.
struct Contract {
    const char* controller;
    const char* parameter;
    bool isTrigger;
    const char* state;
    // Counted in clip lengths: 1 is the full clip, while AddTry is only waited for until halfway.
    float playedThrough;  // normalized time the sequence waits for
};

TEST(GameControllersTest, ParametersReachTheStatesTheGameWaitsFor) {
    const Contract contracts[] = {
        {"GameplayUI", "AddTry", true, "AddTry", 0.5f},
        {"GameplayUI", "GameOver", false, "GameOver", 1},
        {"Announcement", "Destroy", true, "DestroyAnnouncement", 1},
        {"Thrower", "SpawnSpear", true, "SpawnSpear", 1},
        {"Enemy", "Destroyed", false, "DestroyEnemy", 1},
        {"EnemyArmor", "Destroy", false, "DestroyEnemyArmor", 1},
        {"Coin", "Pickup", false, "Pickup", 1},
        {"Popup", "Close", true, "Close", 1},
        {"MainMenu", "Levels", false, "LevelsOpen", 1},
    };
    test::TestWorld t{VORNHOLD_ASSETS_DIR};
    AnimationSystem system{t.world};
    t.world.AddSystem(&system);
    for (const Contract& c : contracts) {
        SCOPED_TRACE(std::string(c.controller) + " " + c.parameter);
        // Animators of earlier contracts stay in the world, and the log check at the end covers
        // them all.
        auto* a = t.world.CreateObject(c.controller)->AddComponent<Animator>();
        a->controller = c.controller;
        t.Frames(5);
        ASSERT_TRUE(a->HasController());
        // Not there yet after 5 frames, so it is the parameter that brings the state about.
        EXPECT_NE(a->CurrentStateName(), c.state);
        if (c.isTrigger)
            a->SetTrigger(c.parameter);
        else
            a->SetBool(c.parameter, true);
        // One frame has to be enough to enter the state.
        t.Frames(1);
        EXPECT_EQ(a->CurrentStateName(), c.state);
        int frames = 0;
        // 120 frames are 2 s; the cap also ends the loop when the time never reaches the target.
        while (a->CurrentNormalizedTime() < c.playedThrough && frames < 120) {
            t.Frames(1);
            ++frames;
        }
        EXPECT_EQ(a->CurrentStateName(), c.state) << "still there when it has played through";
        EXPECT_LT(frames, 120) << "the wait ends within two seconds";
    }
    // Log lines that mention a controller count as failures even if the states came out right.
    for (const LogLine& line : Log::Lines())
        EXPECT_EQ(line.text.find("controller"), std::string::npos) << line.text;
    // system is destroyed before t, so the world must let go of it first.
    t.world.RemoveSystem(&system);
}

TEST(GameControllersTest, MenuTabsShowAndHideTheirPanels) {
    test::TestWorld t{VORNHOLD_ASSETS_DIR};
    AnimationSystem system{t.world};
    t.world.AddSystem(&system);
    GameObject* ui = t.world.CreateObject("MainMenuUI");
    GameObject* levels = t.world.CreateObject("Levels", ui);
    GameObject* shop = t.world.CreateObject("Shop", ui);
    auto* a = ui->AddComponent<Animator>();
    a->controller = "MainMenu";
    // One frame lets the controller apply its starting states, which hide both panels.
    t.Frames(1);
    EXPECT_FALSE(levels->activeSelf());
    EXPECT_FALSE(shop->activeSelf());

    a->SetBool("Shop", true);
    // Half a second, by which time the slide has to be over.
    t.Frames(30);
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_NEAR(shop->transform.localPosition.x, 0, 1e-3) << "slid fully in";
    EXPECT_FALSE(levels->activeSelf());

    a->SetBool("Shop", false);
    t.Frames(30);
    EXPECT_FALSE(shop->activeSelf());
    // Layer 1 belongs to the shop tab.
    EXPECT_EQ(a->CurrentStateName(1), "ShopClosed");
    t.world.RemoveSystem(&system);
}

}  // namespace
}  // namespace vh
