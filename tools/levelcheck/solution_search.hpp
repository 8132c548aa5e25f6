#pragma once
// The solution search: the fewest tries in which the checker finds a way to end a level
// with every enemy dead (a boss killed within his throws). A beam search over throw
// sequences from the level's start: at each try every candidate throw is made from each
// of the most promising moments kept so far, and the moments that leave the enemies
// weakest go on. Sequences that can no longer finish in time (each hit area takes one
// hit per throw) are dropped, which also proves some thresholds out of reach.
#include <string>
#include <vector>

#include "tools/levelcheck/throw_trials.hpp"

namespace vh {

class LevelSession;
class LevelWatch;

struct SearchLimits {
    int maxTries = 5;
    int beam = 3;  // moments kept per try
};

// A candidate throw already made from the level's start, with its outcome.
struct KnownTrial {
    Throw t;
    Trial trial;
};

struct Solution {
    bool found = false;
    int tries = 0;
    std::vector<Throw> throws;
    std::vector<long long> pressFrames;  // of each throw, counted from the level's load
    int fewestPossible = 0;  // from health, damage and hit areas alone; 0: none possible
    std::string why;         // when none was found
    int trialsRun = 0;       // throws tried, made here or known
};

// Searches from the just-loaded session. `known` saves trials already made from the start.
Solution SearchSolution(LevelSession& session, const LevelWatch& watch,
                        const std::vector<Throw>& candidates, const SearchLimits& limits, int jobs,
                        const std::vector<KnownTrial>& known = {});

}  // namespace vh
