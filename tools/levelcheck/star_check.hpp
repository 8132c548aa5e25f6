#pragma once
// The star check: the level's thresholds are in order (star1 >= star2 >= star3 >= 1) and
// three stars are within reach: star3Threshold is at least the fewest tries the solution
// search found with the default spear.
#include <string>
#include <vector>

namespace vh {

struct LevelInfo;
struct Solution;

struct StarReport {
    bool ok = false;
    int star1 = 0, star2 = 0, star3 = 0;
    int fewestTries = 0;  // as the level counts them at its end; 0 when none was found
    std::vector<std::string> problems;
};

// `triesAtStart` is the level's try count before the first throw.
StarReport CheckStars(const LevelInfo& thresholds, const Solution& defaultSpear, int triesAtStart);

}  // namespace vh
