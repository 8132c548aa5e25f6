#include "tools/levelcheck/solution_search.hpp"

#include <gmock/gmock.h>

#include <algorithm>

#include "game/gameplay/spear_manager.hpp"
#include "tools/levelcheck/search_candidates.hpp"
#include "tools/levelcheck/tests/fixture_level.hpp"
#include "tools/levelcheck/throw_play.hpp"

namespace vh::test {
namespace {
using ::testing::HasSubstr;

std::vector<Throw> Candidates(const FixtureLevel& level) {
    return SearchCandidates(*level.session.level(), {}, StillWaits());
}

TEST(SolutionSearchTest, FindsTheFewestTriesAndTheyPlayBackTheSame) {
    FixtureLevel level("Level_10");  // an armored goblin: two hits
    Solution s = SearchSolution(level.session, *level.watch, Candidates(level), {4, 2}, 2);
    ASSERT_TRUE(s.found) << s.why;
    EXPECT_EQ(s.tries, 2);
    EXPECT_EQ(s.fewestPossible, 2);
    ASSERT_EQ(s.throws.size(), 2u);
    ASSERT_EQ(s.pressFrames.size(), 2u);
    // Press frames count from the level's load, so a later throw has the larger number.
    EXPECT_LT(s.pressFrames[0], s.pressFrames[1]);

    // The same throws from a fresh load end the level at the same frames.
    FixtureLevel again("Level_10");
    // Waits and throws in the same order as PlayThrows, one throw at a time so that each press
    // frame can be compared. A replay that became ready even one frame later would miss the
    // recorded number.
    for (size_t i = 0; i < s.throws.size(); ++i) {
        ASSERT_TRUE(WaitUntilReady(again.session));
        ThrowResult r = PlayThrow(again.session, s.throws[i]);
        EXPECT_EQ(r.pressFrame, s.pressFrames[i]);
        EXPECT_TRUE(r.rested);
    }
    EXPECT_TRUE(again.watch->Capture().enemies[0].killed);
    EXPECT_TRUE(again.session.level()->gameOver);
}

TEST(SolutionSearchTest, StopsAtTheFirstThrowThatEndsTheLevel) {
    FixtureLevel level("Level_10");
    const std::vector<Throw> candidates = Candidates(level);
    Solution s = SearchSolution(level.session, *level.watch, candidates, {4, 2}, 2);
    ASSERT_TRUE(s.found) << s.why;
    ASSERT_EQ(s.throws.size(), 2u);

    // Every candidate after the first throw: the last throw of the solution is the first of
    // them that kills the goblin, and the search threw none past it.
    Trials all = TryThrows(level.session, *level.watch, {s.throws[0]}, candidates, 2);
    ASSERT_TRUE(all.ok) << all.error;
    auto kills = [](const Trial& t) { return t.ok && t.after.enemies[0].killed; };
    auto first = std::find_if(all.trials.begin(), all.trials.end(), kills);
    ASSERT_NE(first, all.trials.end());
    const size_t k = static_cast<size_t>(first - all.trials.begin());
    EXPECT_EQ(s.throws[1].offset, candidates[k].offset);
    EXPECT_LT(s.trialsRun, static_cast<int>(2 * candidates.size()));

    // The trials asked to end there are the same trials, and end there.
    Trials upTo = TryThrows(level.session, *level.watch, {s.throws[0]}, candidates, 2, kills);
    ASSERT_EQ(upTo.trials.size(), k + 1);
    for (size_t i = 0; i <= k; ++i)
        EXPECT_EQ(upTo.trials[i].result.end, all.trials[i].result.end) << i;
}

TEST(SolutionSearchTest, TooFewTriesAreRuledOutWithoutThrowing) {
    FixtureLevel level("Level_10");
    // The first limit is 1 here instead of 4, below the 2 throws the goblin needs. The search can
    // tell that from the level's state, so it gives up with trialsRun at 0.
    Solution s = SearchSolution(level.session, *level.watch, Candidates(level), {1, 2}, 2);
    EXPECT_FALSE(s.found);
    EXPECT_EQ(s.trialsRun, 0);
    EXPECT_EQ(s.fewestPossible, 2);
    EXPECT_THAT(s.why, HasSubstr("Goblin needs 2 throws"));
}

TEST(SolutionSearchTest, OnlyDragsOnTheScreenAreCandidates) {
    FixtureLevel level("Level_10");
    const SpearManager& thrower = *level.session.level()->sm;
    const std::vector<Throw> all = AimingGrid(thrower, {});
    const std::vector<Throw> onScreen = Candidates(level);
    ASSERT_FALSE(onScreen.empty());
    // Steep throws upward need a press below the bottom of the screen (y -5).
    EXPECT_LT(onScreen.size(), all.size());
    // The offset counts from the spear, so adding the spear's height gives the press in world
    // units.
    for (const Throw& t : onScreen) EXPECT_GE(thrower.SpearPosition().y + t.offset.y, -5);
}

}  // namespace
}  // namespace vh::test
