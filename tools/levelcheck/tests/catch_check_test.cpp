/*
 * Tests CheckCatch on real trials from two fixture levels and on trials built by hand. CatchOn
 * loads a level, throws the default aiming grid from its start and checks the outcome, while the
 * last test feeds in failures directly.
 */
#include "tools/levelcheck/catch_check.hpp"

#include <gmock/gmock.h>

#include "tools/levelcheck/aiming_grid.hpp"
#include "tools/levelcheck/tests/fixture_level.hpp"

namespace vh::test {
namespace {
using ::testing::Each;
using ::testing::Field;
using ::testing::HasSubstr;

CatchReport CatchOn(const std::string& scene) {
    // Has to live until TryThrows returns, since the session and the watch belong to it.
    FixtureLevel level(scene);
    const std::vector<Throw> grid = AimingGrid(*level.session.level()->sm, {});
    return CheckCatch(grid, TryThrows(level.session, *level.watch, {}, grid, 2));
}

TEST(CatchCheckTest, EverySpearOfTheGridRestsWhereGroundCatchesThem) {
    CatchReport report = CatchOn("Level_10");
    EXPECT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.throws, 200);
    EXPECT_EQ(report.thrown, 200);
    EXPECT_EQ(report.rested, 200);
    EXPECT_GT(report.slowestSeconds, 0);
    EXPECT_LE(report.slowestSeconds, 10);
}

TEST(CatchCheckTest, SpearsPastTheEndOfTheGroundAreMisses) {
    CatchReport report = CatchOn("Level_13");
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(report.thrown, 200);
    // Each also passes on an empty list, so the matchers below would prove nothing without this
    // check.
    ASSERT_FALSE(report.misses.empty());
    // Each of the 200 throws must end up either rested or listed as a miss, with none lost or
    // counted twice.
    EXPECT_EQ(report.rested + static_cast<int>(report.misses.size()), 200);
    EXPECT_THAT(report.misses, Each(Field(&CatchMiss::why, HasSubstr("fell below the level"))));
    // The ground ends at x 8.
    EXPECT_THAT(report.misses,
                Each(Field(&CatchMiss::result,
                           Field(&ThrowResult::end, Field(&Vec2::x, ::testing::Gt(8.f))))));
}

TEST(CatchCheckTest, TrialsThatCouldNotBeMadeFailTheCheck) {
    // Two throws, to match the two trials in the cases that carry trials.
    const std::vector<Throw> grid{{{-2.5f, 0}, 0}, {{-2.5f, -1}, 0}};
    Trial notThrown;
    notThrown.ok = true;
    Trial crashed;
    crashed.error = "crashed (Aborted)";
    struct Case {
        Trials trials;
        // A part of the expected message, matched with HasSubstr.
        const char* error;
        size_t misses;
    } cases[] = {
        {{false, "the thrower is never ready to throw", {}}, "never ready", 0},
        {{true, {}, {notThrown, notThrown}}, "no drag of the grid made a throw", 0},
        {{true, {}, {notThrown, crashed}}, "no drag", 1},
    };
    // A drag that made no throw is not counted as a miss, but a crashed trial is, so the last case
    // expects one miss beside the same error.
    for (const Case& c : cases) {
        CatchReport report = CheckCatch(grid, c.trials);
        EXPECT_FALSE(report.ok);
        EXPECT_THAT(report.error, HasSubstr(c.error));
        EXPECT_EQ(report.misses.size(), c.misses);
    }
}

}  // namespace
}  // namespace vh::test
