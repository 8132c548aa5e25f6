/*
 * Gives the local time in ticks, either pinned or as the real clock plus a shift, and converts
 * between ticks, dates and text. One process-wide Setting holds the choice; a default Setting is
 * unpinned with zero ticks, so the real clock is simply a shift of zero. Text goes through
 * ParseSetting to ParseShift or ParseMoment, and the result takes effect only when it is passed to
 * Use. Dates become day counts in DaysFromCivil and come back in CivilFromDays.
 */
#include "engine/platform/clock.hpp"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/process_wide.hpp"

namespace vh {
namespace {

ProcessWide<Clock::Setting> g_setting;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (H. Hinnant's method).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Rounds down for negative years too, so that yoe stays within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // For 1 May the month counted from March is 2, and (153 * 2 + 2) / 5 = 61, the days of March
    // and April.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 days lie between 1 March of the year 0 and
    // 1970-01-01.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Undoes DaysFromCivil. Day 0 gives era 4, yoe 369, doy 306 and mp 10, hence 1 January; as m <= 2,
// the year taken off for counting from March is added back: 1600 + 369 + 1 = 1970.
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

int64_t RealLocalTicks() {
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    const int64_t seconds = duration_cast<std::chrono::seconds>(now).count();
    const int64_t sub = duration_cast<nanoseconds>(now).count() % 1'000'000'000 / 100;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is the offset from UTC in force at this moment, daylight saving included, so local
    // ticks jump when it changes.
    return Clock::kUnixEpochTicks + (seconds + local.tm_gmtoff) * Clock::kTicksPerSecond + sub;
}

// Reads a whole unsigned number of `digits` digits (any count when 0) at `at`.
bool Number(std::string_view text, size_t& at, size_t digits, int64_t& out) {
    size_t end = digits ? at + digits : text.size();
    if (end > text.size()) return false;
    auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + end, out);
    // A fixed width must be filled to its last digit, so a month written "5-" is refused.
    if (ec != std::errc() || ptr == text.data() + at || (digits && ptr != text.data() + end))
        return false;
    at = static_cast<size_t>(ptr - text.data());
    return true;
}

bool Expect(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

std::optional<Clock::Setting> ParseShift(std::string_view text) {
    const int64_t sign = text[0] == '-' ? -1 : 1;
    size_t at = 1;
    int64_t amount = 0;
    // Exactly one character, the unit, may follow the number: "+30h" leaves 30 in amount and at on
    // the 'h'.
    if (!Number(text, at, 0, amount) || at + 1 != text.size()) return std::nullopt;
    int64_t unit = 0;
    switch (text[at]) {
        case 'd':
            unit = Clock::kTicksPerDay;
            break;
        case 'h':
            unit = Clock::kTicksPerHour;
            break;
        case 'm':
            unit = 60 * Clock::kTicksPerSecond;
            break;
        case 's':
            unit = Clock::kTicksPerSecond;
            break;
        default:
            return std::nullopt;
    }
    // Far enough for any test; keeps the product inside 64 bits.
    if (amount > 1'000'000) return std::nullopt;
    // "-2d" becomes -2 * 864'000'000'000 ticks.
    return Clock::Setting{false, sign * amount * unit};
}

std::optional<Clock::Setting> ParseMoment(std::string_view text) {
    size_t at = 0;
    int64_t y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Number(text, at, 4, y) || !Expect(text, at, '-') || !Number(text, at, 2, mo) ||
        !Expect(text, at, '-') || !Number(text, at, 2, d) || !Expect(text, at, 'T') ||
        !Number(text, at, 2, h) || !Expect(text, at, ':') || !Number(text, at, 2, mi))
        return std::nullopt;
    // Seconds may be left out and are then 0, but anything after the minutes has to be a colon and
    // two digits.
    if (at < text.size() && (!Expect(text, at, ':') || !Number(text, at, 2, s)))
        return std::nullopt;
    if (at != text.size()) return std::nullopt;
    auto ticks = Clock::TicksOf(int(y), int(mo), int(d), int(h), int(mi), int(s));
    if (!ticks) return std::nullopt;
    return Clock::Setting{true, *ticks};
}

}  // namespace

int64_t Clock::LocalTicks() {
    return g_setting->pinned ? g_setting->ticks : RealLocalTicks() + g_setting->ticks;
}

void Clock::Pin(int64_t ticks) {
    g_setting = Clock::Setting{true, ticks};
}

void Clock::Shift(int64_t ticks) {
    g_setting = Clock::Setting{false, ticks};
}

void Clock::UseReal() {
    g_setting = Clock::Setting{};
}

void Clock::Use(Setting setting) {
    g_setting = setting;
}

std::optional<Clock::Setting> Clock::ParseSetting(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] == '+' || text[0] == '-') return ParseShift(text);
    return ParseMoment(text);
}

std::optional<int64_t> Clock::TicksOf(int year, int month, int day, int hour, int minute,
                                      int second) {
    static constexpr int kDaysIn[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes kDaysIn. February passes with 29 days here; the leap
    // year test below decides on that day.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > kDaysIn[month - 1] ||
        hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap) return std::nullopt;
    const int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day));
    return kUnixEpochTicks + days * kTicksPerDay +
           (int64_t(hour) * 3600 + minute * 60 + second) * kTicksPerSecond;
}

std::string Clock::Format(int64_t ticks) {
    const int64_t seconds = (ticks - kUnixEpochTicks) / kTicksPerSecond;
    int64_t days = seconds / 86400, rest = seconds % 86400;
    // Division rounds towards zero, so moments before 1970 leave a negative rest and borrow a day:
    // -1 second becomes day -1 with rest 86399, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02lld:%02lld:%02lld",
                  static_cast<long long>(y), m, d, static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    return text;
}

}  // namespace vh
