#include "game/core/back_button.hpp"

#include "engine/platform/application.hpp"
#include "game/level/level_manager.hpp"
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
    void PressBack() {
        t.world.input.KeyDown("Escape");
        t.Frames(1);
    }
    BackButton& back() { return *GameManager::gm->back; }
    GameManager& gm() { return *GameManager::gm; }
};

TEST_F(BackButtonTest, InALevelItPausesAndResumesAndChangesNothingOnTheEndScreen) {
    Add("Level_3");
    t.Frames(1);
    PressBack();
    EXPECT_TRUE(gm().paused);
    PressBack();
    EXPECT_FALSE(gm().paused);
    gm().lm->gameOver = true;
    PressBack();
    EXPECT_FALSE(gm().paused);
}

TEST_F(BackButtonTest, InTheMenuTheFirstPressAsksAndTheSecondQuits) {
    Add("MainMenu");
    PressBack();
    EXPECT_TRUE(t.LogContains("Popup \"quit\" requested"));
    EXPECT_EQ(back().timesPressed, 1);
    EXPECT_FALSE(Application::QuitRequested());
    back().timesPressed = 0;  // the question's "Close"
    PressBack();
    EXPECT_FALSE(Application::QuitRequested());
    PressBack();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(BackButtonTest, ElsewhereItDoesNothing) {
    PressBack();
    EXPECT_FALSE(gm().paused);
    EXPECT_EQ(back().timesPressed, 0);
}

}  // namespace
}  // namespace vh::test
