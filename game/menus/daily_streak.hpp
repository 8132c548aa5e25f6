#pragma once
// The daily streak's rule, apart from the clock and the popup: from the streak and the
// hours since the previous check (either way round), the new streak, or nothing when it
// stays. It advances after 24 to 50 hours (a day missed by a little still counts),
// restarts after more than 50 hours or after day 7, and starts on the first check.
// Exactly 50 hours changes nothing.
#include <cstdint>
#include <optional>
#include <string>

namespace vh {

struct DailyStreak {
    static constexpr int kDays = 7;

    static std::optional<int> Next(int daysInRow, double hours);
    // The stored time of the previous check ("LastOpened", decimal clock ticks); nothing
    // for an empty text, and nothing (logged) for a text that is not a tick count.
    static std::optional<int64_t> ParseLastOpened(const std::string& text);
};

}  // namespace vh
