/*
 * Decides how the streak moves and reads the stored time, without touching the clock or the
 * preferences.
 */
#include "game/menus/daily_streak.hpp"

#include <charconv>

#include "engine/core/log.hpp"

namespace vh {

std::optional<int> DailyStreak::Next(int daysInRow, double hours) {
    // A streak of 3 after 30 hours becomes 4; after 10 hours neither test holds and it stays. A
    // streak of 7 fails the first test and restarts at 1.
    if ((hours >= 24 && hours < 50 && daysInRow < kDays) || daysInRow == 0) return daysInRow + 1;
    if (hours > 50 || daysInRow >= kDays) return 1;
    return std::nullopt;
}

std::optional<int64_t> DailyStreak::ParseLastOpened(const std::string& text) {
    if (text.empty()) return std::nullopt;
    int64_t ticks = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (ec == std::errc() && end == text.data() + text.size()) return ticks;
    Log::Warning("Daily reward: \"LastOpened\" holds \"" + text +
                 "\", not a time; counted as no earlier check");
    return std::nullopt;
}

}  // namespace vh
