/*
 * Checks star thresholds against made-up search results, so no level has to be loaded or played.
 * Each case gives three thresholds, a search result and the level's starting count, and lists the
 * problems CheckStars has to report, in order.
 */
#include "tools/levelcheck/star_check.hpp"

#include <gmock/gmock.h>

#include "game/progress/levels_manager.hpp"
#include "tools/levelcheck/solution_search.hpp"

namespace vh::test {
namespace {
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Matcher;

Solution Found(int tries) {
    Solution s;
    s.found = true;
    s.tries = tries;
    return s;
}

// Leaves found at its default and fills in just the reason, which the report has to pass on.
Solution NotFound(const char* why) {
    Solution s;
    s.why = why;
    return s;
}

struct StarCase {
    int star1, star2, star3;
    Solution search;
    int triesAtStart;
    Matcher<const std::vector<std::string>&> problems;
};

TEST(StarCheckTest, ThresholdsInOrderWithThreeStarsWithinReach) {
    // The count to compare with the third threshold is the tries found plus the starting count
    // minus 1. Two tries from a start of 2 end at 2 + 2 - 1 = 3, which misses a threshold of 2;
    // from a start of 1 they end at 2, within a threshold of 3. One case can have two problems:
    // 3/2/0 is out of order, and even a single try is above 0. All zeros count as no thresholds,
    // not as a wrong order.
    const StarCase cases[] = {
        {3, 2, 1, Found(1), 1, IsEmpty()},
        {5, 4, 3, Found(2), 1, IsEmpty()},
        {4, 3, 2, Found(3), 1, ElementsAre(HasSubstr("fewest tries found is 3"))},
        // The count the level shows starts where the scene starts it.
        {4, 3, 2, Found(2), 2, ElementsAre(HasSubstr("fewest tries found is 3"))},
        {2, 3, 1, Found(1), 1, ElementsAre(HasSubstr("out of order"))},
        {3, 2, 0, Found(1), 1, ElementsAre(HasSubstr("out of order"), HasSubstr("out of reach"))},
        {0, 0, 0, Found(1), 1, ElementsAre(HasSubstr("no thresholds"), HasSubstr("out of reach"))},
        {3, 2, 1, NotFound("Boss needs 8 throws"), 1,
         ElementsAre(AllOf(HasSubstr("no way to end the level"), HasSubstr("Boss needs 8")))},
    };
    for (const StarCase& c : cases) {
        LevelInfo info;
        info.star1Threshold = c.star1;
        info.star2Threshold = c.star2;
        info.star3Threshold = c.star3;
        StarReport report = CheckStars(info, c.search, c.triesAtStart);
        EXPECT_THAT(report.problems, c.problems) << c.star1 << "/" << c.star2 << "/" << c.star3;
        EXPECT_EQ(report.ok, report.problems.empty());
    }
}

}  // namespace
}  // namespace vh::test
