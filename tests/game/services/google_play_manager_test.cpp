/*
 * Drives sign-in, sign-out, leaderboards and achievements through the scripted games service. A
 * request is counted at once but its answer is posted for a later frame, so the tests look both
 * before and after a step. The outcome shows in googleConnected and in the stored GoogleAutoLogin
 * preference, which decides whether the main menu signs in by itself.
 */
#include "game/services/google_play_manager.hpp"

#include "engine/scene/world.hpp"
#include "game/core/options_ui.hpp"
#include "game/level/level_manager.hpp"
#include "game/level/level_ui.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace vh::test {
namespace {

class GooglePlayTest : public ServicesTest {
  protected:
    GooglePlayManager& google() { return *gm().google; }
    OptionsUI* OpenOptions() {
        return t.world.CreateObject("OptionsPopup")->AddComponent<OptionsUI>();
    }
};

class AutoLoginTest : public GooglePlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(AutoLoginTest, TheMainMenuSignsInByItselfOnlyWhenThePlayerWasSignedIn) {
    const int autoLogin = GetParam();
    prefs.SetInt("GoogleAutoLogin", autoLogin);
    Open();
    Add("MainMenu");
    t.Frames(1);
    EXPECT_TRUE(services.games.initialized);
    // The parameter doubles as the expected number of requests: 1 gives one request and a
    // connection, 0 gives neither, though the service is still initialized.
    EXPECT_EQ(services.games.signInRequests, autoLogin);
    EXPECT_EQ(gm().googleConnected, autoLogin == 1);
}

INSTANTIATE_TEST_SUITE_P(GoogleAutoLogin, AutoLoginTest, ::testing::Values(1, 0));

TEST_F(GooglePlayTest, SigningInAndOutKeepsTheChoiceForTheNextStart) {
    Open();
    google().Initialize();
    OptionsUI* options = OpenOptions();
    google().Login(options);
    EXPECT_FALSE(gm().googleConnected);  // the answer comes later
    t.Frames(1);
    EXPECT_TRUE(gm().googleConnected);
    EXPECT_EQ(prefs.GetInt("GoogleAutoLogin"), 1);
    google().Login(options);  // signed in already: no second request
    EXPECT_EQ(services.games.signInRequests, 1);

    google().LogOut(options);
    EXPECT_FALSE(gm().googleConnected);
    EXPECT_FALSE(services.games.signedIn);
    EXPECT_EQ(prefs.GetInt("GoogleAutoLogin"), 0);
}

TEST_F(GooglePlayTest, AnOptionsPopupClosedBeforeTheAnswerIsLeftAlone) {
    Open();
    google().Initialize();
    OptionsUI* options = OpenOptions();
    google().Login(options);
    // The popup passed to Login goes away while its request is pending. The answer must not reach
    // through the old pointer, yet the connection still has to be recorded.
    t.world.Destroy(&options->gameObject());
    t.Frames(2);
    EXPECT_TRUE(gm().googleConnected);
}

TEST_F(GooglePlayTest, AFailedSignInChangesNothing) {
    Open();
    services.games.signInSucceeds = false;
    google().Login(nullptr);
    t.Frames(2);
    EXPECT_FALSE(gm().googleConnected);
    // HasKey tells an untouched preference from the 0 that signing out stores.
    EXPECT_FALSE(prefs.HasKey("GoogleAutoLogin"));
}

TEST_F(GooglePlayTest, EachStageHasItsBoardAndOthersNone) {
    Open();
    // -1 opens the screen with an empty board id, 0 and 1 pick the configured boards in order, and
    // 2 lies past the last one, so it opens nothing and only logs.
    google().ShowLeaderboard(-1);
    google().ShowLeaderboard(0);
    google().ShowLeaderboard(1);
    google().ShowLeaderboard(2);
    EXPECT_EQ(services.games.screens,
              (std::vector<std::string>{"leaderboard ", "leaderboard board-stage-1",
                                        "leaderboard board-stage-2"}));
    EXPECT_TRUE(t.LogContains("Couldn't find leaderboard for stage: 2"));
    EXPECT_EQ(google().FindStageLeaderboard(1), "board-stage-2");
}

TEST_F(GooglePlayTest, TheLevelScreensButtonsSignInFirstThenOpenTheStagesScreens) {
    Open();
    Add("Level_3");
    auto* ui = t.world.Find("LevelManager")->AddComponent<LevelUI>();
    ui->OpenLeaderboard();
    ui->OpenAchievements();
    // Without a sign-in each button sends a request instead of opening its screen. The second
    // press comes before the first answer, hence 2 requests.
    EXPECT_TRUE(services.games.screens.empty());
    EXPECT_EQ(services.games.signInRequests, 2);
    // This frame delivers the answers, so the same two calls now open their screens.
    t.Frames(1);
    ui->OpenLeaderboard();
    ui->OpenAchievements();
    EXPECT_EQ(services.games.screens,
              (std::vector<std::string>{"leaderboard board-stage-1", "achievements"}));
}

}  // namespace
}  // namespace vh::test
