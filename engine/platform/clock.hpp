#pragma once
// The local wall clock as a tick count: 100-nanosecond intervals since 00:00 of 1 January
// of the year 1, local time (what .NET's DateTime.Now.Ticks gives). This is the one place
// the game reads the date; a run may pin it to a moment or shift it (--clock), so that
// anything counted in days can be tried without waiting.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vh {

class Clock {
  public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerHour = 3600 * kTicksPerSecond;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
    // Ticks of 1970-01-01 00:00.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    // How a run sets the clock: pinned at a moment, or the real clock shifted.
    struct Setting {
        bool pinned = false;
        int64_t ticks = 0;  // the moment when pinned, else the shift
    };

    // The local time now, in ticks.
    static int64_t LocalTicks();

    static void Pin(int64_t ticks);
    static void Shift(int64_t ticks);
    static void UseReal();
    static void Use(Setting setting);

    // "2024-05-01T09:00" or "2024-05-01T09:00:30" pins the clock at that local time;
    // "+30h", "-2d", "+90m", "+45s" shift the real clock. Nothing for anything else.
    static std::optional<Setting> ParseSetting(std::string_view text);
    // Ticks of a local date and time; nothing for an impossible one (13th month, ...).
    static std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute,
                                          int second);
    // "2024-05-01 09:00:00" for a tick count (whole seconds).
    static std::string Format(int64_t ticks);
};

}  // namespace vh
