/*
 * Checks the filling of numbered placeholders in translated texts. A plain {0} takes the value at
 * that index, and {0:a|b} takes the word form that the language's plural rule picks for that
 * value. A table of cases covers the rules and malformed input; a second test covers looking up
 * rules and listing placeholders.
 */
#include "game/localization/text_format.hpp"

#include <gtest/gtest.h>

namespace vh::test {
namespace {

// For OneFewMany the last two digits matter: 21 takes the first form, but 11 takes the third
// although it also ends in 1. Zero is plural under OneOther and singular under ZeroOneOther.
TEST(TextFormat, FillsValuesAndPicksTheWordFormOfEachNumber) {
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
    // In "{{0}}" the inner placeholder is filled and the outer braces stay, so doubling a brace
    // does not escape it.
    for (const auto& c : cases) EXPECT_EQ(FormatText(c.text, c.values, c.rule), c.shown) << c.text;
}

TEST(TextFormat, RulesByName) {
    EXPECT_EQ(PluralRuleNamed("oneFewMany"), PluralRule::OneFewMany);
    EXPECT_EQ(PluralForms(PluralRule::OneFewMany), 3);
    EXPECT_EQ(PluralForms(PluralRule::Single), 1);
    EXPECT_EQ(PluralRuleNamed("russian"), std::nullopt);
    // Returns what stands between the braces, in order of appearance, with any word forms
    // included; {x} is left out because it has no index.
    EXPECT_EQ(PlaceholdersOf("{0} {0:a|b} {x} {1}"), (std::vector<std::string>{"0", "0:a|b", "1"}));
}

}  // namespace
}  // namespace vh::test
