/*
 * Feeds argument lists to ParseLevelcheckOptions and looks at the parsed options or at the message
 * left in error. A good command line gives a result that tests true; a bad one gives an empty
 * result, with the reason in error.
 */
#include "tools/levelcheck/levelcheck_options.hpp"

#include <gmock/gmock.h>

namespace vh::test {
namespace {
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(LevelcheckOptionsTest, ReadsChecksScreensAndLevels) {
    std::string error;
    auto o = ParseLevelcheckOptions(
        {"--checks", "rest,framing", "--screens", "4:3", "--search", "--parts",
         "1_fork,2_default,3_default", "--max-tries", "6", "--jobs", "3", "2", "Level_30"},
        error);
    ASSERT_TRUE(o) << error;
    // A bare number is short for a level's name: 2 becomes Level_2, while Level_30 is taken as
    // written. The order of the command line is kept.
    EXPECT_THAT(o->levels, ElementsAre("Level_2", "Level_30"));
    EXPECT_TRUE(o->checks.rest);
    // Naming some checks switches off those left out of the list.
    EXPECT_FALSE(o->checks.catching);
    EXPECT_FALSE(o->checks.stars);
    EXPECT_TRUE(o->checks.framing);
    ASSERT_EQ(o->checks.screens.size(), 1u);
    EXPECT_EQ(o->checks.screens[0].width, 960);
    EXPECT_TRUE(o->checks.deepSearch);
    EXPECT_EQ(o->checks.parts, "1_fork,2_default,3_default");
    EXPECT_EQ(o->checks.deep.maxTries, 6);
    EXPECT_EQ(o->checks.jobs, 3);
}

TEST(LevelcheckOptionsTest, BadCommandLinesSayWhy) {
    // Besides unknown names, the cases cover no level at all, --all together with a level, a count
    // of 0, and --json as the last argument with nothing after it.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "name the levels"},
        {{"--all", "Level_2"}, "name the levels"},
        {{"--checks", "rest,speed", "Level_2"}, "unknown check \"speed\""},
        {{"--screens", "21:9", "Level_2"}, "unknown screen \"21:9\""},
        {{"--jobs", "0", "Level_2"}, "whole number above 0"},
        {{"--max-tries", "many", "Level_2"}, "whole number above 0"},
        {{"Level_2", "--json"}, "--json needs a value"},
        {{"--fast", "Level_2"}, "unknown argument \"--fast\""},
    };
    for (const auto& [args, why] : cases) {
        std::string error;
        EXPECT_FALSE(ParseLevelcheckOptions(args, error));
        EXPECT_THAT(error, HasSubstr(why));
    }
}

}  // namespace
}  // namespace vh::test
