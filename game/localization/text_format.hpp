#pragma once
// Fills a text of the language table with the values code gives it. "{0}" is the first
// value, "{1}" the second, and so on; "{0:coin|coins}" is the form of the word that the
// first value's number takes under the language's plural rule, so "{0} {0:coin|coins}"
// reads "1 coin" and "5 coins". A value that is no whole number takes the last form; a
// placeholder without its value, or one left open, stays as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vh {

// How a language picks a word's form after a number, named in its language file:
//   "oneOther"      1 | the rest (English, German, Spanish)
//   "zeroOneOther"  0 and 1 | the rest (French, Brazilian Portuguese)
//   "oneFewMany"    1, 21, 31... | 2-4, 22-24... | the rest (Russian)
//   "single"        one form for every number (Japanese)
enum class PluralRule { OneOther, ZeroOneOther, OneFewMany, Single };

std::optional<PluralRule> PluralRuleNamed(std::string_view name);
// How many forms a word has under the rule.
int PluralForms(PluralRule rule);
// Which of them (0 first) the number takes.
int PluralFormOf(PluralRule rule, long long n);

// A text of the language table by key, with the values of its placeholders.
struct LocalizedString {
    std::string key;
    std::vector<std::string> values;

    LocalizedString() = default;
    LocalizedString(const char* k) : key(k) {}
    LocalizedString(std::string k, std::vector<std::string> v = {})
        : key(std::move(k)), values(std::move(v)) {}
    bool operator==(const LocalizedString&) const = default;
};

std::string FormatText(std::string_view text, const std::vector<std::string>& values,
                       PluralRule rule);

// The placeholders of a text, as written between the braces ("0", "1:coin|coins"), for the
// checks of the language files.
std::vector<std::string> PlaceholdersOf(std::string_view text);

}  // namespace vh
