/*
 * Scan is the one reader of the brace syntax, and both FormatText and PlaceholdersOf work through
 * its callbacks, so they agree on what a placeholder is. FormatText turns a value into a number,
 * the number into a form index under the plural rule, and the index into one of the words written
 * in the text. Malformed input is passed through as text, never reported.
 */
#include "game/localization/text_format.hpp"

#include <algorithm>
#include <charconv>
#include <functional>

#include "engine/core/split.hpp"

namespace vh {
namespace {

// Splits text into literal runs and placeholders (what stands between the braces of "{0}"
// or "{0:a|b}"); a brace that opens no placeholder is literal.
void Scan(std::string_view text, const std::function<void(std::string_view)>& literal,
          const std::function<void(size_t index, std::string_view forms, std::string_view whole)>&
              placeholder) {
    // `at` is where the search goes on and `done` is what has been handed out. A rejected brace
    // moves only `at`, so it stays in the next literal run: "a {x} {0}" gives "a {x} " and then
    // placeholder 0.
    size_t at = 0;
    size_t done = 0;  // where the literal run not yet handed out starts
    while ((at = text.find('{', at)) != std::string_view::npos) {
        const size_t close = text.find('}', at);
        // With no closing brace from here on, no later placeholder can be complete either, so the
        // rest is literal.
        if (close == std::string_view::npos) break;
        const std::string_view inside = text.substr(at + 1, close - at - 1);
        const size_t colon = inside.find(':');
        const std::string_view number = inside.substr(0, colon);
        size_t index = 0;
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
        // The digits must fill the whole part before the colon: "{}", "{1a}" and "{-1}" are
        // literal text, as is an index too large for size_t.
        if (number.empty() || ec != std::errc() || end != number.data() + number.size()) {
            ++at;
            continue;
        }
        literal(text.substr(done, at - done));
        placeholder(index, colon == std::string_view::npos ? "" : inside.substr(colon + 1),
                    text.substr(at, close - at + 1));
        at = done = close + 1;
    }
    literal(text.substr(done));
}

// The whole string must be a number in range: "12" and "-3" are, while "", "1.5" and "+3" are not.
std::optional<long long> WholeNumber(const std::string& value) {
    long long n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return n;
}

}  // namespace

std::optional<PluralRule> PluralRuleNamed(std::string_view name) {
    if (name == "oneOther") return PluralRule::OneOther;
    if (name == "zeroOneOther") return PluralRule::ZeroOneOther;
    if (name == "oneFewMany") return PluralRule::OneFewMany;
    if (name == "single") return PluralRule::Single;
    return std::nullopt;
}

int PluralForms(PluralRule rule) {
    switch (rule) {
        case PluralRule::OneFewMany:
            return 3;
        case PluralRule::Single:
            return 1;
        default:
            return 2;
    }
}

// The sign plays no part: -1 takes the same form as 1.
int PluralFormOf(PluralRule rule, long long n) {
    // Unsigned, so that the most negative number has a size too.
    const unsigned long long a =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    switch (rule) {
        case PluralRule::OneOther:
            return a == 1 ? 0 : 1;
        case PluralRule::ZeroOneOther:
            return a <= 1 ? 0 : 1;
        case PluralRule::OneFewMany:
            // The last digit decides, except for 11 to 14 in the last two: 21 takes form 0 and 22
            // form 1, but 11, 12 and 112 take form 2.
            if (a % 10 == 1 && a % 100 != 11) return 0;
            if (a % 10 >= 2 && a % 10 <= 4 && (a % 100 < 12 || a % 100 > 14)) return 1;
            return 2;
        case PluralRule::Single:
            return 0;
    }
    return 0;
}

std::string FormatText(std::string_view text, const std::vector<std::string>& values,
                       PluralRule rule) {
    std::string out;
    Scan(
        text, [&](std::string_view s) { out += s; },
        [&](size_t index, std::string_view forms, std::string_view whole) {
            if (index >= values.size()) {
                out += whole;
                return;
            }
            // "{0:}" has no forms either and so prints the value like "{0}". Values are appended
            // after scanning, so braces inside a value are not filled in again.
            if (forms.empty()) {
                out += values[index];
                return;
            }
            std::vector<std::string_view> choices = SplitAt(forms, '|');
            std::optional<long long> n = WholeNumber(values[index]);
            // The index is capped at the last form, so a text with fewer forms than its rule has
            // still reads: under OneFewMany, 5 asks for form 2 and gets "coins" from "coin|coins".
            size_t form = n ? size_t(PluralFormOf(rule, *n)) : choices.size() - 1;
            out += choices[std::min(form, choices.size() - 1)];
        });
    return out;
}

std::vector<std::string> PlaceholdersOf(std::string_view text) {
    std::vector<std::string> found;
    Scan(
        text, [](std::string_view) {},
        [&](size_t, std::string_view, std::string_view whole) {
            found.emplace_back(whole.substr(1, whole.size() - 2));
        });
    return found;
}

}  // namespace vh
