/*
 * Checks the daily streak, first as a plain calculation on days and hours, then through the popup
 * manager with a pinned clock. A check reads the last opening and the day count from the
 * preferences, stores the new values, schedules reminders when the streak moves and, on later
 * runs, opens the reward popup. Claiming then pays for the stored day. The tests prepare the
 * preferences first and move the clock afterwards, since a check measures the time between the
 * two.
 */
#include "game/menus/daily_reward.hpp"

#include "engine/platform/assets.hpp"
#include "engine/serial/scene_library.hpp"
#include "game/menus/daily_streak.hpp"
#include "tests/game/menus/popup_fixture.hpp"

namespace vh::test {
namespace {

using Names = std::vector<std::string>;

TEST(DailyStreakTest, AdvancesRestartsOrStays) {
    struct Case {
        int days;
        double hours;
        // Empty means that the streak is left as it is, which differs from a restart at 1.
        std::optional<int> next;
    };
    // From day 3 the count stays below 24 hours, goes to 4 from 24 up to just under 50, and
    // restarts at 1 above 50. Days 0 and 7 lead to 1 regardless of the hours.
    const Case cases[] = {
        {0, 0, 1},     {0, 500, 1},     // the first check starts the streak
        {3, 10, {}},   {3, 23.99, {}},  // too soon
        {3, 24, 4},    {3, 30, 4},     {6, 49.9, 7}, {3, 50, {}},  // exactly 50 hours: nothing
        {3, 50.01, 1}, {3, 60, 1},                                 // a day missed
        {7, 2, 1},     {7, 30, 1},  // after day 7 it starts again, whenever
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyStreak::Next(c.days, c.hours), c.next) << c.days << " after " << c.hours;
}

class DailyRewardTest : public PopupTest {
  protected:
    static constexpr int64_t kHour = Clock::kTicksPerHour;

    // A start of the game `hours` after noon, as a later run (not the first one).
    void CheckAfter(double hours) {
        // The first launch opens no popup, so the flag is cleared to make the check act as on a
        // later run.
        gm().firstLaunch = false;
        // Hours count from the fixed noon, not from the previous check, and may be fractional or
        // negative.
        Clock::Pin(Noon() + static_cast<int64_t>(hours * kHour));
        popups().CheckDailyReward();
    }
    void LastCheckAtNoon(int daysInRow) {
        // The time is stored as decimal text of its ticks, which is the form the check reads back.
        prefs.SetString("LastOpened", std::to_string(Noon()));
        prefs.SetInt("DaysInRow", daysInRow);
    }
    std::vector<int> DaysMarked(const std::string& popup) {
        // A day counts as marked by its background; the icon must agree, or the helper reports
        // that day.
        std::vector<int> days;
        for (int d = 1; d <= 7; ++d) {
            GameObject& row = Part(popup, "Placeholder/Rewards/Daily" + std::to_string(d));
            bool bg = row.Find("BgDone")->activeSelf(), icon = row.Find("IconDone")->activeSelf();
            EXPECT_EQ(bg, icon) << "day " << d;
            if (bg) days.push_back(d);
        }
        return days;
    }
    std::vector<int64_t> ReminderDelays() {
        // Delays are taken from the clock as pinned now, so they must be read before the clock
        // moves on.
        std::vector<int64_t> delays;
        for (const auto& r : reminders.Scheduled())
            delays.push_back(r.dueTicks - Clock::LocalTicks());
        return delays;
    }
};

TEST_F(DailyRewardTest, TheVeryFirstRunStartsTheStreakQuietlyAndSchedulesTwoReminders) {
    ASSERT_TRUE(gm().firstLaunch);
    popups().CheckDailyReward();
    EXPECT_EQ(prefs.GetInt("DaysInRow"), 1);
    EXPECT_EQ(prefs.GetString("LastOpened"), std::to_string(Noon()));
    EXPECT_TRUE(List().empty());
    // 100,224 seconds are 27 hours, 50 minutes and 24 seconds. Both reminders therefore fall
    // between 24 and 50 hours, when opening the game advances the streak.
    EXPECT_EQ(ReminderDelays(),
              (std::vector<int64_t>{24 * kHour, 100'224 * Clock::kTicksPerSecond}));
    ASSERT_FALSE(reminders.Scheduled().empty());
    const Notification n = reminders.Scheduled()[0].notification;
    EXPECT_EQ(n.title, "Vornhold");
    EXPECT_EQ(n.message, "Remember to claim your daily reward!");
    EXPECT_EQ(n.smallIcon, "icon_clock");
    EXPECT_EQ(n.smallIconColor, Color::Rgba255(143, 209, 79, 255));
}

TEST_F(DailyRewardTest, TenHoursLaterNothingChangesAndTheRemindersStay) {
    popups().CheckDailyReward();
    // Kept from before the second check: due times are absolute, so an equal one shows that the
    // reminder was not moved by ten hours.
    const auto scheduled = reminders.Scheduled();
    CheckAfter(10);
    EXPECT_EQ(prefs.GetInt("DaysInRow"), 1);
    EXPECT_TRUE(List().empty());
    ASSERT_EQ(reminders.Scheduled().size(), 2u);
    EXPECT_EQ(reminders.Scheduled()[0].dueTicks, scheduled[0].dueTicks);
}

// Two days plus one gives 3, and the popup marks the days before it too, not just the one being
// claimed.
TEST_F(DailyRewardTest, ThirtyHoursLaterTheStreakAdvancesAndThePopupMarksEveryDayReached) {
    LastCheckAtNoon(2);
    CheckAfter(30);
    EXPECT_EQ(prefs.GetInt("DaysInRow"), 3);
    EXPECT_EQ(List(), Names{"daily(0)"});
    EXPECT_EQ(DaysMarked("daily(0)"), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(Part("daily(0)", "Placeholder/Double").activeSelf());
    EXPECT_EQ(ReminderDelays(),
              (std::vector<int64_t>{24 * kHour, 100'224 * Clock::kTicksPerSecond}));
}

// Sixty hours exceed the 50 hour limit, so day 5 is followed by day 1 and a single mark.
TEST_F(DailyRewardTest, SixtyHoursLaterTheStreakStartsAgainAtDayOne) {
    LastCheckAtNoon(5);
    CheckAfter(60);
    EXPECT_EQ(prefs.GetInt("DaysInRow"), 1);
    EXPECT_EQ(DaysMarked("daily(0)"), std::vector<int>{1});
}

// Three hours would be too soon after any other day, but a finished week restarts without waiting.
TEST_F(DailyRewardTest, AfterDaySevenTheNextRunStartsAgainEvenWithinADay) {
    LastCheckAtNoon(7);
    CheckAfter(3);
    EXPECT_EQ(prefs.GetInt("DaysInRow"), 1);
    EXPECT_EQ(List(), Names{"daily(0)"});
}

// The distance in time counts without its sign: 30 hours back advance day 2 to 3 just as 30 hours
// forward do.
TEST_F(DailyRewardTest, AClockSetBackCountsLikeOneSetForward) {
    LastCheckAtNoon(2);
    CheckAfter(-30);
    EXPECT_EQ(prefs.GetInt("DaysInRow"), 3);
}

TEST_F(DailyRewardTest, OpeningEveryTwentyHoursNeverAdvances) {
    LastCheckAtNoon(2);
    // A check stores its time even when the streak stays, so the gap is 20 hours at every run.
    // Were the old time kept, the second run would see 40 hours and advance.
    for (int run = 1; run <= 6; ++run) CheckAfter(20.0 * run);
    EXPECT_EQ(prefs.GetInt("DaysInRow"), 2);
    EXPECT_EQ(prefs.GetString("LastOpened"), std::to_string(Noon() + 120 * kHour));
}

TEST_F(DailyRewardTest, ADamagedLastOpenedCountsAsNoEarlierCheckAndIsLogged) {
    prefs.SetString("LastOpened", "yesterday");
    prefs.SetInt("DaysInRow", 3);
    CheckAfter(40);
    EXPECT_TRUE(t.LogContains("\"LastOpened\" holds \"yesterday\""));
    // A readable time 40 hours earlier would have given day 4.
    EXPECT_EQ(prefs.GetInt("DaysInRow"), 3);  // no hours since a check it cannot read
    EXPECT_TRUE(List().empty());
    // The unreadable value is replaced with the present time, so the next check has a valid start
    // again.
    EXPECT_EQ(prefs.GetString("LastOpened"), std::to_string(Noon() + 40 * kHour));
}

// The day is written straight into the preferences, because the popup takes the reward from the
// stored day and needs no check before it.
TEST_F(DailyRewardTest, DaysOneToFivePayCoinsAndSixAndSevenSuperCoins) {
    struct Case {
        int day;
        int coins, superCoins;
    };
    const Case cases[] = {{1, 100, 0}, {5, 500, 0}, {6, 0, 3}, {7, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // Both balances start from zero, so the comparison also shows that the other currency was
        // not paid.
        gm().coins = 0;
        gm().superCoins = 0;
        prefs.SetInt("DaysInRow", c.day);
        popups().Popup("daily");
        Click("daily(0)", "Placeholder/Claim");
        EXPECT_EQ(gm().coins, c.coins);
        EXPECT_EQ(gm().superCoins, c.superCoins);
        EXPECT_EQ(prefs.GetInt("Coins"), c.coins);
        EXPECT_EQ(prefs.GetInt("SuperCoins"), c.superCoins);
        EXPECT_TRUE(List().empty());
    }
}

// A template with a row named without a day and one showing no amount.
TEST_F(DailyRewardTest, ARowWithoutADayOrAnAmountIsLoggedAndThePopupStillWorks) {
    // The test data is the asset root just while the damaged template loads; the shipped assets
    // must be back before the popup opens.
    Assets::SetRoot(std::string(VORNHOLD_TEST_DATA) + "/popups");
    popups().dailyPopup = t.library.PrefabByName("DamagedDailyPopup");
    Assets::SetRoot(VORNHOLD_ASSETS_DIR);
    prefs.SetInt("DaysInRow", 3);
    popups().Popup("daily");
    EXPECT_TRUE(t.LogContains("Daily reward row \"DailyX\" has no day"));
    EXPECT_TRUE(t.LogContains("Daily reward row \"Daily3\" shows \"lots\", not an amount"));
    Click("daily(0)", "Placeholder/Claim");
    // Day 3 is the row whose amount cannot be read, so claiming it pays nothing, yet the popup
    // still closes.
    EXPECT_EQ(gm().coins, 0);
    EXPECT_TRUE(List().empty());
}

}  // namespace
}  // namespace vh::test
