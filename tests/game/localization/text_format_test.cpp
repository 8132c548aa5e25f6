/*
 * Runs the text formatter against tables of inputs and expected results, from whole sentences down
 * to bare plural form numbers. Values arrive as strings, and a placeholder with word forms picks
 * one of them by the number its value holds, under the plural rule given. The second test asks for
 * that choice directly, which separates a wrong rule from a fault in filling placeholders. The
 * tests share no state and can run in any order.
 */
#include "game/localization/text_format.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace vh::test {
namespace {

TEST(TextFormat, FillsValuesAndPicksTheWordFormOfEachNumber) {
    // The OneFewMany rows show that the last two digits count as well as the last: 21 takes the
    // first form and 22 the second, yet 11 and 12 take the third. In "{{0}}" only the inner pair
    // is a placeholder, so the outer braces remain around the value.
    const struct {
        PluralRule rule;
        const char* text;
        std::vector<std::string> values;
        const char* shown;
    } cases[] = {
        {PluralRule::OneOther,
         "Buy {0} coins for {1} supercoins?",
         {"100", "5"},
         "Buy 100 coins for 5 supercoins?"},
        {PluralRule::OneOther, "{1} before {0}", {"a", "b"}, "b before a"},
        {PluralRule::OneOther, "{0} {0:Münze|Münzen}", {"1"}, "1 Münze"},
        {PluralRule::OneOther, "{0} {0:Münze|Münzen}", {"0"}, "0 Münzen"},
        {PluralRule::ZeroOneOther, "{0} {0:pièce|pièces}", {"0"}, "0 pièce"},
        {PluralRule::ZeroOneOther, "{0} {0:pièce|pièces}", {"2"}, "2 pièces"},
        {PluralRule::OneFewMany, "{0} {0:монета|монеты|монет}", {"1"}, "1 монета"},
        {PluralRule::OneFewMany, "{0} {0:монета|монеты|монет}", {"21"}, "21 монета"},
        {PluralRule::OneFewMany, "{0} {0:монета|монеты|монет}", {"4"}, "4 монеты"},
        {PluralRule::OneFewMany, "{0} {0:монета|монеты|монет}", {"22"}, "22 монеты"},
        {PluralRule::OneFewMany, "{0} {0:монета|монеты|монет}", {"11"}, "11 монет"},
        {PluralRule::OneFewMany, "{0} {0:монета|монеты|монет}", {"12"}, "12 монет"},
        {PluralRule::OneFewMany, "{0} {0:монета|монеты|монет}", {"150"}, "150 монет"},
        {PluralRule::Single, "{0}コイン", {"6000"}, "6000コイン"},
        // A value that is no number takes the last form; too few forms, the last there is.
        {PluralRule::OneFewMany, "{0:a|b|c}", {"many"}, "c"},
        {PluralRule::OneFewMany, "{0:a|b}", {"5"}, "b"},
        // What cannot be filled stays as written.
        {PluralRule::OneOther, "{0} and {1}", {"x"}, "x and {1}"},
        {PluralRule::OneOther, "{x} {} {0", {"v"}, "{x} {} {0"},
        {PluralRule::OneOther, "{{0}}", {"v"}, "{v}"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatText(c.text, c.values, c.rule), c.shown) << c.text;
}

// Each rule on both sides of each of its edges, negative numbers and the ends of the
// number range included (the most negative one had no size).
TEST(TextFormat, EachPluralRuleAtEachOfItsEdges) {
    // Forms are numbered from 0 in the order they are written. The sign is ignored, so -22 gives
    // form 1 just as 22 does. Under OneFewMany the exception for 11 to 14 returns in each hundred:
    // 111 gives 2, while 121 gives 0 again.
    const struct {
        PluralRule rule;
        std::vector<std::pair<long long, int>> forms;  // number, form
    } rules[] = {
        {PluralRule::OneOther, {{0, 1}, {1, 0}, {2, 1}, {-1, 0}, {-2, 1}, {11, 1}, {21, 1}}},
        {PluralRule::ZeroOneOther, {{0, 0}, {1, 0}, {2, 1}, {-1, 0}, {-2, 1}}},
        {PluralRule::OneFewMany,
         {{0, 2},   {1, 0},   {2, 1},   {4, 1},   {5, 2},   {10, 2},  {11, 2}, {12, 2},
          {14, 2},  {15, 2},  {20, 2},  {21, 0},  {22, 1},  {24, 1},  {25, 2}, {100, 2},
          {101, 0}, {104, 1}, {111, 2}, {112, 2}, {114, 2}, {121, 0}, {-1, 0}, {-22, 1}}},
        {PluralRule::Single, {{0, 0}, {1, 0}, {2, 0}}},
    };
    for (const auto& r : rules)
        for (auto [n, form] : r.forms) EXPECT_EQ(PluralFormOf(r.rule, n), form) << n;
    const long long most = std::numeric_limits<long long>::max();
    // This value has no positive counterpart in long long, so negating it to drop the sign would
    // overflow. Its last two digits are 08, which select form 2 under OneFewMany.
    const long long least = std::numeric_limits<long long>::min();
    EXPECT_EQ(PluralFormOf(PluralRule::OneFewMany, most), 2);   // ...807
    EXPECT_EQ(PluralFormOf(PluralRule::OneFewMany, least), 2);  // ...808
    EXPECT_EQ(PluralFormOf(PluralRule::OneOther, least), 1);
    // The same number given as text, so that FormatText's own reading of it is covered too.
    EXPECT_EQ(FormatText("{0:a|b|c}", {"-9223372036854775808"}, PluralRule::OneFewMany), "c");
}

TEST(TextFormat, RulesByName) {
    EXPECT_EQ(PluralRuleNamed("oneFewMany"), PluralRule::OneFewMany);
    EXPECT_EQ(PluralForms(PluralRule::OneFewMany), 3);
    EXPECT_EQ(PluralForms(PluralRule::Single), 1);
    // An unknown name gives no rule instead of a default one, so callers can tell it apart from a
    // valid choice.
    EXPECT_EQ(PluralRuleNamed("russian"), std::nullopt);
    // Placeholders are listed without braces, in order and with repeats kept, while "{x}" is
    // passed over because it names no value number.
    EXPECT_EQ(PlaceholdersOf("{0} {0:a|b} {x} {1}"), (std::vector<std::string>{"0", "0:a|b", "1"}));
}

}  // namespace
}  // namespace vh::test
