/*
 * Checks that scheduled reminders survive in the settings database, are logged, and leave the list
 * once they fall due. The fixture pins the clock to a known noon, so due times and log lines can
 * be compared exactly. A restart is played by destroying one notifications object and building
 * another on the same file; its constructor loads what was kept and deals with what is overdue.
 * The preference store opens the file first, because the notifications object does not create a
 * missing one.
 */
#include "engine/services/desktop_notifications.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/platform/clock.hpp"
#include "engine/storage/preference_store.hpp"
#include "tests/support/test_world.hpp"

namespace vh::test {
namespace {

class DesktopNotificationsTest : public ::testing::Test {
  protected:
    // The members below are initialised before this body runs, so noon already has its value when
    // the clock is pinned to it. Clearing the log keeps lines of earlier tests from satisfying
    // Logged.
    DesktopNotificationsTest() {
        Log::SetEcho(false);
        Log::Clear();
        Clock::Pin(noon);
    }
    // The pin is shared by the whole process and would reach into later tests.
    ~DesktopNotificationsTest() override { Clock::UseReal(); }
    static bool Logged(const std::string& text) {
        for (const auto& line : Log::Lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
    Notification Reminder(int64_t delay) {
        return {"Vornhold", "Come back", "icon_clock", Color::Rgba255(143, 209, 79), delay};
    }

    const int64_t noon = *Clock::TicksOf(2025, 1, 1, 12, 0, 0);
    const std::filesystem::path folder = TempFolder("reminders");
    const std::filesystem::path database = folder / "preferences.db";
};

TEST_F(DesktopNotificationsTest, RemindersAreKeptInTheSettingsDatabaseAndLogged) {
    PreferenceStore settings(database);
    {
        DesktopNotifications reminders(database);
        // The later one goes in first, so the order checked below can't be mere insertion order.
        reminders.Schedule(Reminder(Clock::kTicksPerDay));
        reminders.Schedule(Reminder(Clock::kTicksPerHour));
    }
    EXPECT_TRUE(Logged("Reminder scheduled for 2025-01-02 12:00:00: Vornhold: Come back"));
    DesktopNotifications again(database);
    auto kept = again.Scheduled();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].dueTicks, noon + Clock::kTicksPerHour);  // soonest first
    EXPECT_EQ(kept[1].notification.smallIcon, "icon_clock");
    EXPECT_EQ(kept[1].notification.smallIconColor, Color::Rgba255(143, 209, 79));
    again.CancelAll();
    EXPECT_TRUE(again.Scheduled().empty());
    EXPECT_EQ(settings.GetInt("anything"), 0);  // the settings store still reads its file
}

TEST_F(DesktopNotificationsTest, ThoseDueByTheNextStartAreShownInTheLogAndDropped) {
    PreferenceStore settings(database);
    {
        DesktopNotifications reminders(database);
        reminders.Schedule(Reminder(Clock::kTicksPerHour));
        reminders.Schedule(Reminder(Clock::kTicksPerDay));
    }
    // At 14:00 the reminder for 13:00 is overdue, while the one for noon tomorrow still waits. The
    // log line below gives the due time, not the time of this start.
    Clock::Pin(noon + 2 * Clock::kTicksPerHour);
    DesktopNotifications later(database);
    EXPECT_TRUE(Logged("Reminder shown at 2025-01-01 13:00:00: Vornhold: Come back"));
    ASSERT_EQ(later.Scheduled().size(), 1u);
    EXPECT_EQ(later.Scheduled()[0].dueTicks, noon + Clock::kTicksPerDay);
}

TEST_F(DesktopNotificationsTest, WithoutAUsableDatabaseTheyLiveInMemory) {
    DesktopNotifications reminders(folder / "missing.db");
    EXPECT_TRUE(Logged("they are kept for this run only"));
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.db"));  // never made up
    reminders.Schedule(Reminder(Clock::kTicksPerDay));
    EXPECT_EQ(reminders.Scheduled().size(), 1u);
}

}  // namespace
}  // namespace vh::test
