/*
 * Drives the simulated rewarded video through its whole life: getting ready, showing the overlay,
 * ending and waiting for the next. Time moves only when a test runs frames of the test world, and
 * results arrive through a callback on a later frame, so the tests check the state both before and
 * after that frame. The overlay is found by name in the world and worked through its buttons, as a
 * player would.
 */
#include "engine/services/desktop_rewarded_video.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "engine/services/rewarded_video_overlay.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

// The stand-in with the game's own overlay template.
class DesktopRewardedVideoTest : public ::testing::Test {
  protected:
    DesktopRewardedVideoTest() : t(VORNHOLD_ASSETS_DIR) {}

    // Sixty frames count as one second. Adding a half before the cut to int rounds to the nearest
    // frame, so 0.6 s gives 36 frames even if the product falls just short.
    void Seconds(float s) { t.Frames(int(s * 60 + 0.5f)); }
    void Show() {
        // Without the reset, the result of an earlier video could pass for this one's.
        result.reset();
        videos.Show("rewardedVideo", [this](RewardedResult r) { result = r; });
    }
    GameObject* Overlay() { return t.world.Find("RewardedVideoOverlay"); }
    void Click(const char* button) { Overlay()->Find(button)->GetComponent<Button>()->Click(); }

    // Declared first, so the world is built before the videos and destroyed after them.
    TestWorld t;
    DesktopRewardedVideo videos;
    std::optional<RewardedResult> result;
};

TEST_F(DesktopRewardedVideoTest, ReadyAMomentAfterStartAndAgainAFewSecondsAfterEachVideo) {
    EXPECT_FALSE(videos.IsReady("rewardedVideo"));
    videos.Initialize("game", false);
    Seconds(0.5f);
    EXPECT_FALSE(videos.IsReady("rewardedVideo"));
    Seconds(0.6f);
    ASSERT_TRUE(videos.IsReady("rewardedVideo"));
    Show();
    EXPECT_FALSE(videos.IsReady("rewardedVideo"));  // one at a time
    // No frame has run since Show, so the overlay must already exist when Show returns; Click has
    // no check for a missing one.
    Click("TopBar/Skip");
    EXPECT_FALSE(result);  // on a later frame
    t.Frames(1);
    EXPECT_EQ(result, RewardedResult::Skipped);
    // With the frame above this makes 271 frames, still too few; 36 more bring it to about 5.1 s
    // and the next video is ready.
    Seconds(4.5f);
    EXPECT_FALSE(videos.IsReady("rewardedVideo"));
    Seconds(0.6f);
    EXPECT_TRUE(videos.IsReady("rewardedVideo"));
}

TEST_F(DesktopRewardedVideoTest, CountsDownInRealTimeWhilePausedAndPaysOnlyOnceEarned) {
    videos.Initialize("game", false);
    Seconds(1);
    // Game time stands still from here, so the countdown has to run on unscaled time.
    t.world.time.timeScale = 0;
    Show();
    t.Frames(1);
    GameObject* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    Seconds(1);
    EXPECT_EQ(overlay->Find("TopBar/Counting/Seconds")->GetComponent<Text>()->text, "14");
    // The tolerance of 0.01 is 0.15 s of the 15, which leaves room for the extra frame run after
    // Show.
    EXPECT_NEAR(overlay->Find("Progress/Fill")->GetComponent<Image>()->fillAmount, 1.f / 15, 0.01f);
    EXPECT_TRUE(overlay->Find("TopBar/Skip")->activeSelf());
    EXPECT_FALSE(overlay->Find("TopBar/Close")->activeSelf());
    Seconds(14);
    EXPECT_TRUE(overlay->GetComponent<RewardedVideoOverlay>()->Earned());
    EXPECT_FALSE(overlay->Find("TopBar/Skip")->activeSelf());
    EXPECT_TRUE(overlay->Find("TopBar/Earned")->activeSelf());
    EXPECT_FALSE(result);  // earned, but it ends when the player closes it
    Click("TopBar/Close");
    t.Frames(1);
    EXPECT_EQ(result, RewardedResult::Finished);
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(DesktopRewardedVideoTest, AScriptedResultEndsTheNextVideoAtOnceWithoutTheOverlay) {
    videos.Initialize("game", false);
    Seconds(1);
    for (RewardedResult scripted :
         {RewardedResult::Finished, RewardedResult::Skipped, RewardedResult::Failed}) {
        // Lets the wait after the previous round's video run out.
        Seconds(5);
        videos.ScriptNext(scripted);
        Show();
        EXPECT_EQ(Overlay(), nullptr);
        t.Frames(1);
        EXPECT_EQ(result, scripted) << ToString(scripted);
    }
}

TEST_F(DesktopRewardedVideoTest, AVideoNotReadyOrClosedByForceFails) {
    Show();
    t.Frames(1);
    EXPECT_EQ(result, RewardedResult::Failed);
    videos.Initialize("game", false);
    Seconds(1);
    Show();
    t.world.Destroy(Overlay());
    // Show cleared the earlier failure, so the one seen here comes from the destroyed overlay.
    t.Frames(2);
    EXPECT_EQ(result, RewardedResult::Failed);
    EXPECT_FALSE(videos.showing());
}

}  // namespace
}  // namespace vh::test
