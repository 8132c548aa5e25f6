/*
 * Checks a level's star thresholds against each other and against the search result for the
 * default spear. Each finding is added to `problems` without stopping, so one report can hold
 * several, and the report is ok only when there are none.
 */
#include "tools/levelcheck/star_check.hpp"

#include "game/progress/levels_manager.hpp"
#include "tools/levelcheck/solution_search.hpp"

namespace vh {

StarReport CheckStars(const LevelInfo& thresholds, const Solution& defaultSpear, int triesAtStart) {
    StarReport r;
    r.star1 = thresholds.star1Threshold;
    r.star2 = thresholds.star2Threshold;
    r.star3 = thresholds.star3Threshold;
    const std::string stars = std::to_string(r.star1) + " >= " + std::to_string(r.star2) +
                              " >= " + std::to_string(r.star3);
    if (r.star1 == 0 && r.star2 == 0 && r.star3 == 0)
        r.problems.push_back("the level data set has no thresholds for this level");
    else if (!(r.star1 >= r.star2 && r.star2 >= r.star3 && r.star3 >= 1))
        r.problems.push_back("thresholds out of order: want star1 >= star2 >= star3 >= 1, have " +
                             stars);
    if (defaultSpear.found) {
        // triesAtStart already includes the coming throw, hence the minus one: a count of 1 at the
        // start and a solution of 2 throws give 2 tries. A result equal to star3 still passes.
        r.fewestTries = triesAtStart - 1 + defaultSpear.tries;
        if (r.fewestTries > r.star3)
            r.problems.push_back("three stars out of reach: the fewest tries found is " +
                                 std::to_string(r.fewestTries) + ", star3Threshold is " +
                                 std::to_string(r.star3));
    } else {
        // fewestTries stays 0 here, and the search's own reason is passed on.
        r.problems.push_back("no way to end the level found with the default spear: " +
                             defaultSpear.why);
    }
    r.ok = r.problems.empty();
    return r;
}

}  // namespace vh
