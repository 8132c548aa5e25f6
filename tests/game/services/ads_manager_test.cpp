/*
 * Checks how the result of a rewarded video changes the player's balances. OfferInPopup starts a
 * video and then records the pending reward, and the result is handled on a later frame. A
 * finished video pays coins or super coins, saves the balances and clears the pending reward; a
 * skipped or failed one leaves everything as it was.
 */
#include "game/services/ads_manager.hpp"

#include <climits>

#include "engine/scene/world.hpp"
#include "tests/game/services/services_fixture.hpp"

namespace vh::test {
namespace {

class AdsManagerTest : public ServicesTest {
  protected:
    void SetUp() override {
        Open();
        gm().coins = 10;
        gm().superCoins = 3;
    }
    // The coin popup's "Free" row: the video, then the pending reward, in one handler.
    void OfferInPopup(int amount, bool superCoins) {
        // The reward is filled in after the video is started. This works only because the result
        // never arrives inside this call.
        ads().ShowRewardedAd();
        ads().currentReward = amount;
        ads().currentlySupercoins = superCoins;
        ads().currentPopupObj = t.world.Find("CoinsPopup");
    }
    AdsManager& ads() { return *AdsManager::ads; }
};

TEST_F(AdsManagerTest, OneInstanceStartsTheVideosWithTheConfiguredGame) {
    EXPECT_EQ(services.videos.initializedWith, "test-game");
    AdsManager* first = AdsManager::ads.get();
    // A second manager must give way: after a frame the static pointer still names the first, and
    // one tagged object is left.
    Add("AdsCopy");
    t.Frames(1);
    EXPECT_EQ(AdsManager::ads.get(), first);
    EXPECT_EQ(t.world.FindAllWithTag("AdsManager").size(), 1u);
}

TEST_F(AdsManagerTest, AFinishedVideoPaysOnALaterFrameAndClearsThePendingReward) {
    OfferInPopup(5, true);
    // Nothing is paid in the frame of the offer; the next one makes 3 + 5 = 8.
    EXPECT_EQ(gm().superCoins, 3);
    t.Frames(1);
    EXPECT_EQ(gm().superCoins, 8);
    EXPECT_EQ(gm().coins, 10);
    EXPECT_EQ(prefs.GetInt("SuperCoins"), 8);
    // Both balances are saved, including the one that did not change.
    EXPECT_EQ(prefs.GetInt("Coins"), 10);
    EXPECT_EQ(ads().currentReward, 0);
    EXPECT_FALSE(ads().currentlySupercoins);
    EXPECT_FALSE(ads().currentPopupObj);
    EXPECT_EQ(Count("Rewarded ad was finished."), 1);
}

TEST_F(AdsManagerTest, SkippedAndFailedVideosPayNothingAndKeepThePendingReward) {
    const struct {
        RewardedResult result;
        const char* logged;
    } cases[] = {{RewardedResult::Skipped, "Rewarded ad was skipped."},
                 {RewardedResult::Failed, "Rewarded ad failed to show."}};
    for (const auto& c : cases) {
        services.videos.results = {c.result};
        OfferInPopup(5, true);
        t.Frames(1);
        EXPECT_EQ(Count(c.logged), 1) << c.logged;
        EXPECT_EQ(gm().superCoins, 3);
        EXPECT_EQ(ads().currentReward, 5);
        EXPECT_TRUE(ads().currentlySupercoins);
        EXPECT_EQ(ads().currentPopupObj.get(), t.world.Find("CoinsPopup"));
    }
}

TEST_F(AdsManagerTest, APopupClosedWhileTheVideoPlaysStillGetsItsRewardPaid) {
    OfferInPopup(40, false);
    // The popup goes before the result arrives. The reward is kept in the manager, so 10 + 40 = 50
    // coins are still paid.
    t.world.Destroy(t.world.Find("CoinsPopup"));
    t.Frames(2);
    EXPECT_EQ(gm().coins, 50);
    EXPECT_FALSE(ads().currentPopupObj);
    EXPECT_EQ(Count("Rewarded ad was finished."), 1);
}

TEST_F(AdsManagerTest, WithNoVideoReadyNothingIsShownAndNoResultArrives) {
    services.videos.ready = false;
    EXPECT_FALSE(ads().RewardedAdLoaded());
    // The offer still records a pending reward, but no video is shown and so nothing pays it.
    OfferInPopup(5, false);
    t.Frames(2);
    EXPECT_EQ(services.videos.shown, 0);
    EXPECT_EQ(gm().coins, 10);
    EXPECT_FALSE(t.LogContains("Rewarded ad"));
}

TEST_F(AdsManagerTest, ABalanceStopsAtTheLargestValue) {
    // Adding 100 would pass the largest int by 90, so the balance is capped and the capped value
    // is saved.
    gm().coins = INT_MAX - 10;
    OfferInPopup(100, false);
    t.Frames(1);
    EXPECT_EQ(gm().coins, INT_MAX);
    EXPECT_EQ(prefs.GetInt("Coins"), INT_MAX);
}

}  // namespace
}  // namespace vh::test
