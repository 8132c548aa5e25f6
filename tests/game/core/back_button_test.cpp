/*
 * Sends Escape presses through whole frames and checks what each one does to the popups, the pause
 * and the quit request. The game manager and its popups come from LaunchScene, so that scene is
 * opened first and a level or the menu is added beside it. A press does one thing at a time: an
 * open popup is dealt with before a pause or a question is considered. The quit request is static
 * and would leak between tests, so it is reset before and after each.
 */
#include "game/core/back_button.hpp"

#include "engine/platform/application.hpp"
#include "engine/ui/button.hpp"
#include "game/level/level_manager.hpp"
#include "game/menus/popup_manager.hpp"
#include "tests/game/core/shell_fixture.hpp"

namespace vh::test {
namespace {

class BackButtonTest : public ShellTest {
  protected:
    BackButtonTest() {
        Open("LaunchScene");
        Application::ResetQuit();
    }
    ~BackButtonTest() override { Application::ResetQuit(); }
    // The press takes effect only when a frame runs, so two presses are always two separate
    // frames.
    void PressBack() {
        t.world.input.KeyDown("Escape");
        t.Frames(1);
    }
    BackButton& back() { return *GameManager::gm->back; }
    GameManager& gm() { return *GameManager::gm; }
    PopupManager& popups() { return *GameManager::gm->popup; }
    std::vector<std::string> OpenPopups() {
        std::vector<std::string> names;
        for (const auto& p : popups().popupList) names.push_back(p->name);
        return names;
    }
    // Popup names carry their index, as in "quit(0)". The extra frame lets the click's effect
    // reach the popup list.
    void Click(const std::string& popup, const std::string& button) {
        GameObject* o = popups().popupCanvas->Find(popup + "/Placeholder/" + button);
        ASSERT_NE(o, nullptr) << popup << "/" << button;
        o->GetComponent<Button>()->Click();
        t.Frames(1);
    }
};

TEST_F(BackButtonTest, InALevelItClosesTheNewestPopupThenPausesAndResumes) {
    Add("Level_3");
    t.Frames(1);
    popups().Popup("info", "first");
    popups().Popup("info", "waiting");
    PressBack();
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"info(0)"});
    EXPECT_FALSE(gm().paused);
    PressBack();
    EXPECT_TRUE(OpenPopups().empty());
    PressBack();
    EXPECT_TRUE(gm().paused);
    PressBack();
    EXPECT_FALSE(gm().paused);
    // With the level over, the press that would otherwise pause has no effect.
    gm().lm->gameOver = true;
    PressBack();
    EXPECT_FALSE(gm().paused);
}

TEST_F(BackButtonTest, InTheMenuTheFirstPressAsksTheSecondQuitsAndCloseAsksAgain) {
    Add("MainMenu");
    PressBack();
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"quit(0)"});
    EXPECT_EQ(back().timesPressed, 1);
    Click("quit(0)", "Action2");  // "Close"
    EXPECT_EQ(back().timesPressed, 0);
    EXPECT_TRUE(OpenPopups().empty());
    PressBack();
    EXPECT_EQ(OpenPopups(), std::vector<std::string>{"quit(0)"});
    EXPECT_FALSE(Application::QuitRequested());
    PressBack();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(BackButtonTest, InTheMenuAnOpenPopupIsClosedBeforeAnythingIsAsked) {
    Add("MainMenu");
    popups().Popup("info", "hello");
    PressBack();
    EXPECT_TRUE(OpenPopups().empty());
    EXPECT_EQ(back().timesPressed, 0);
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(BackButtonTest, OutsideTheMenuAndLevelsItDoesNothing) {
    PressBack();
    EXPECT_FALSE(gm().paused);
    EXPECT_EQ(back().timesPressed, 0);
    EXPECT_TRUE(OpenPopups().empty());
}

// A pause behind the loading screen would stop the level's warm-up, which counts game
// time, and the loading screen would never leave.
TEST_F(BackButtonTest, WhileALevelLoadsItDoesNothingAndTheLevelArrives) {
    SceneLoadingManager::LoadScene("Level_3");
    for (int i = 0; i < 600 && !gm().lm; ++i) t.Frames(1);
    ASSERT_TRUE(gm().lm);
    // Proves the press falls while the level and the loading screen are both present; without this
    // the test could pass after the loading had ended.
    ASSERT_NE(t.world.scenes().GetSceneByName("LoadingScene"), nullptr);
    PressBack();
    EXPECT_FALSE(gm().paused);
    // Five seconds for the warm-up to finish and the loading screen to leave.
    t.Frames(300);
    EXPECT_EQ(SceneNames(), std::vector<std::string>{"Level_3"});
}

}  // namespace
}  // namespace vh::test
