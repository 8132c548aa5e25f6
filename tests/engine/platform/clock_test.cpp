/*
 * Checks the clock's calendar arithmetic, its parser for textual settings and its modes: pinned,
 * shifted and real. A parsed setting carries a tick count and a flag: with the flag set the ticks
 * are an absolute moment, otherwise a signed offset from the real time. The mode is static state
 * of Clock, shared by the whole process, so a test that changes it must go back with UseReal.
 */
#include "engine/platform/clock.hpp"

#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(ClockTest, CountsTicksFromTheYearOne) {
    EXPECT_EQ(Clock::TicksOf(1970, 1, 1, 0, 0, 0), Clock::kUnixEpochTicks);
    EXPECT_EQ(Clock::TicksOf(1, 1, 1, 0, 0, 0), 0);
    // 28 February to 1 March takes in the 29th in 2024, hence two days; a common year would give
    // one.
    EXPECT_EQ(*Clock::TicksOf(2024, 3, 1, 0, 0, 0) - *Clock::TicksOf(2024, 2, 28, 0, 0, 0),
              2 * Clock::kTicksPerDay);  // a leap year
    EXPECT_EQ(Clock::Format(*Clock::TicksOf(2025, 12, 31, 23, 59, 58)), "2025-12-31 23:59:58");
    for (auto impossible :
         {Clock::TicksOf(2023, 2, 29, 0, 0, 0), Clock::TicksOf(2024, 13, 1, 0, 0, 0),
          Clock::TicksOf(2024, 4, 31, 0, 0, 0), Clock::TicksOf(2024, 1, 1, 24, 0, 0)})
        EXPECT_FALSE(impossible);
}

TEST(ClockTest, ASettingPinsTheClockOrShiftsIt) {
    auto pinned = Clock::ParseSetting("2024-05-01T09:30");
    ASSERT_TRUE(pinned);
    EXPECT_TRUE(pinned->pinned);
    EXPECT_EQ(pinned->ticks, Clock::TicksOf(2024, 5, 1, 9, 30, 0));
    EXPECT_EQ(Clock::ParseSetting("2024-05-01T09:30:15")->ticks,
              Clock::TicksOf(2024, 5, 1, 9, 30, 15));
    struct Shift {
        const char* text;
        int64_t ticks;
    };
    for (Shift s :
         {Shift{"+30h", 30 * Clock::kTicksPerHour}, Shift{"-2d", -2 * Clock::kTicksPerDay},
          Shift{"+90m", 90 * 60 * Clock::kTicksPerSecond},
          Shift{"+45s", 45 * Clock::kTicksPerSecond}}) {
        auto setting = Clock::ParseSetting(s.text);
        ASSERT_TRUE(setting) << s.text;
        EXPECT_FALSE(setting->pinned);
        EXPECT_EQ(setting->ticks, s.ticks) << s.text;
    }
    // Rejected input ranges from a missing sign, unit, time or leading zero to an impossible date,
    // trailing text and a huge count of days.
    for (const char* bad : {"", "tomorrow", "+", "+5", "+5x", "30h", "2024-05-01", "2024-5-1T9:30",
                            "2024-02-30T10:00", "2024-05-01T09:30:15Z", "+99999999999d"})
        EXPECT_FALSE(Clock::ParseSetting(bad)) << bad;
}

TEST(ClockTest, APinnedClockStandsAndAShiftedOneFollowsTheRealClock) {
    Clock::Pin(1234);
    EXPECT_EQ(Clock::LocalTicks(), 1234);
    Clock::UseReal();
    // Read before the shift, so real time passing between the two readings can only add to the
    // difference; the upper bound allows a minute for it.
    const int64_t real = Clock::LocalTicks();
    Clock::Shift(30 * Clock::kTicksPerHour);
    const int64_t shifted = Clock::LocalTicks() - real;
    Clock::UseReal();
    EXPECT_GE(shifted, 30 * Clock::kTicksPerHour);
    EXPECT_LT(shifted, 30 * Clock::kTicksPerHour + 60 * Clock::kTicksPerSecond);
}

}  // namespace
}  // namespace vh
