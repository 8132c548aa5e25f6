/*
 * Feeds JSON text to GameConfig::FromText and checks both the values that come out and the exact
 * lines left in the shared log. The fixture turns echo off and empties that log before each test,
 * so counts and lists cover only the test's own parse. Text that cannot be parsed gives the
 * defaults as a whole, while a single unusable value costs only itself.
 */
#include "game/core/game_config.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"

namespace vh {
namespace {

class GameConfigTest : public ::testing::Test {
  protected:
    GameConfigTest() {
        Log::SetEcho(false);
        Log::Clear();
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& l : Log::Lines()) out.push_back(l.text);
        return out;
    }
};

TEST_F(GameConfigTest, ABrokenFileGivesTheDefaultsAndOneLine) {
    // 1e999 fits the JSON grammar but overflows a double, so the whole text counts as broken
    // instead of fixedStep alone being refused.
    GameConfig config = GameConfig::FromText(R"({"physics": {"fixedStep": 1e999}})", "config.json");
    EXPECT_EQ(config.fixedStep, GameConfig{}.fixedStep);
    ASSERT_EQ(Log::Lines().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the line begins with this text.
    EXPECT_EQ(Log::Lines()[0].text.rfind("config.json: broken JSON", 0), 0u);
    EXPECT_NE(Log::Lines()[0].text.find("built-in defaults used"), std::string::npos);
}

TEST_F(GameConfigTest, EachUnusableValueIsNamedAndKeepsItsDefaultTheRestIsRead) {
    GameConfig config = GameConfig::FromText(R"({
        "layers": {"8": "Ground", "x": "A", "40": "Far", "9": 5},
        "physics": {"fixedStep": -1, "gravity": ["down", 1]},
        "links": ["not", "an object"],
        "promoCodes": [{"code": "A"}]})",
                                             "config.json");
    const GameConfig defaults;
    EXPECT_EQ(config.layers[8], "Ground");
    EXPECT_EQ(config.layers[9], "");
    EXPECT_EQ(config.fixedStep, defaults.fixedStep);
    EXPECT_EQ(config.gravity, defaults.gravity);
    EXPECT_TRUE(config.links.is_object());
    EXPECT_EQ(config.promoCodes.size(), 1u);
    // The layer lines follow the keys sorted as text, "40" before "9" before "x", not the order in
    // the input. Comparing the whole list also catches any extra line.
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  "config.json: layer \"40\" should be a slot 0-31 with a name; default kept",
                  "config.json: layer \"9\" should be a slot 0-31 with a name; default kept",
                  "config.json: layer \"x\" should be a slot 0-31 with a name; default kept",
                  "config.json: 'fixedStep' should be above 0; default kept",
                  "config.json: 'gravity' should be [x, y], found a list; default kept",
                  "config.json: 'links' should be an object, found a list; default kept",
              }));
}

}  // namespace
}  // namespace vh
