// The back key while a full-screen overlay covers the game, on the whole game: it used to
// act on what lay beneath, unseen (during a video the first press closed the coins popup,
// the second opened a quit question under the video, the third quit and lost the reward).
#include <gtest/gtest.h>

#include "engine/platform/application.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/rewarded_video_overlay.hpp"
#include "engine/storage/preferences.hpp"
#include "game/core/back_button.hpp"
#include "game/core/game_manager.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/services/ads_manager.hpp"
#include "game/services/google_play_manager.hpp"
#include "tests/support/headless_session.hpp"

namespace vh::test {
namespace {

class BackKeyOverOverlaysTest : public ::testing::Test {
  protected:
    BackKeyOverOverlaysTest() : session(HeadlessSession("backkey")) { Application::ResetQuit(); }
    ~BackKeyOverOverlaysTest() override { Application::ResetQuit(); }

    void PressBack() {
        session->world().input.KeyDown("Escape");
        session->Step();
        session->Step();
    }
    PopupManager& popups() { return *GameManager::gm->popup; }
    GameObject* Find(const char* name) { return session->world().Find(name); }

    std::unique_ptr<GameSession> session;
};

TEST_F(BackKeyOverOverlaysTest, DuringAVideoItWaitsAndOnceEarnedItClosesTheVideoAndPays) {
    ASSERT_TRUE(StepUntilSettled(*session));
    ASSERT_TRUE(
        StepUntil(*session, [] { return AdsManager::ads && AdsManager::ads->RewardedAdLoaded(); }));
    popups().Popup("coins", "", true);
    session->Step();
    ASSERT_EQ(popups().OpenCount(), 1);
    AdsManager::ads->ShowRewardedAd();
    AdsManager::ads->currentReward = 50;
    AdsManager::ads->currentlySupercoins = false;
    session->Step();
    GameObject* video = Find("RewardedVideoOverlay");
    ASSERT_NE(video, nullptr);

    for (int press = 0; press < 3; ++press) PressBack();
    EXPECT_EQ(Find("RewardedVideoOverlay"), video);
    EXPECT_EQ(popups().OpenCount(), 1);  // the coins popup, and no quit question
    EXPECT_EQ(GameManager::gm->back->timesPressed, 0);
    EXPECT_FALSE(Application::QuitRequested());

    const int coins = Preferences::GetInt("Coins");
    auto* overlay = video->GetComponent<RewardedVideoOverlay>();
    ASSERT_TRUE(StepUntil(*session, [&] { return overlay->Earned(); }));
    session->Step();
    PressBack();
    EXPECT_EQ(Find("RewardedVideoOverlay"), nullptr);
    EXPECT_EQ(popups().OpenCount(), 1);
    EXPECT_EQ(Preferences::GetInt("Coins"), coins + 50);
    EXPECT_FALSE(Application::QuitRequested());
}

TEST_F(BackKeyOverOverlaysTest, OverTheProfileScreensItClosesThemAndNothingElse) {
    ASSERT_TRUE(StepUntilSettled(*session));
    GameManager* gm = GameManager::gm.get();
    ASSERT_TRUE(StepUntil(*session, [&] { return gm->googleConnected; }));
    popups().Popup("coins", "", true);
    gm->google->ShowAchievements();
    session->Step();
    ASSERT_NE(Find("ProfileOverlay"), nullptr);
    PressBack();
    EXPECT_EQ(Find("ProfileOverlay"), nullptr);
    EXPECT_EQ(popups().OpenCount(), 1);
    PressBack();  // the overlay gone, the key is the menu's again
    EXPECT_EQ(popups().OpenCount(), 0);
}

}  // namespace
}  // namespace vh::test
