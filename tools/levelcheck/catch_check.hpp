#pragma once
// The catch check: every spear of a grid of throws over the whole aiming range comes to
// rest within 10 s of game time (the layout catches every throw).
#include <string>
#include <vector>

#include "tools/levelcheck/throw_trials.hpp"

namespace vh {

struct CatchMiss {
    Throw t;
    ThrowResult result;
    std::string why;
};

struct CatchReport {
    bool ok = false;
    int throws = 0;  // in the grid
    int thrown = 0;  // drags that launched the spear
    int rested = 0;
    double slowestSeconds = 0;  // the longest flight that came to rest
    std::vector<CatchMiss> misses;
    std::string error;  // the trials could not be made
};

// Sums up the trials of `grid` made from the level's start.
CatchReport CheckCatch(const std::vector<Throw>& grid, const Trials& trials);

}  // namespace vh
