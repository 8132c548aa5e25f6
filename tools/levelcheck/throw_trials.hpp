#pragma once
// Tries many throws from one moment of a level: a copy of the process plays the level
// from its start through the throws made before, then every candidate is thrown from
// there in a copy of that copy (candidates that wait before their throw share one copy that
// has played the wait). The session itself stays as it was (just loaded), so any number of
// trials can start from it.
#include <functional>
#include <string>
#include <vector>

#include "tools/levelcheck/level_watch.hpp"
#include "tools/levelcheck/throw_play.hpp"

namespace vh {

class LevelSession;

struct Trial {
    bool ok = false;    // the copy played it to the end
    std::string error;  // why not
    ThrowResult result;
    LevelState after;  // the level once the spear rested (or was given up)
};

struct Trials {
    bool ok = false;
    std::string error;  // the throws before could not be played, or the copy failed
    std::vector<Trial> trials;
};

// Whether a trial is all that is needed of the candidates so far.
using TrialIsEnough = std::function<bool(const Trial&)>;

// The candidates' trials in their order. With `enough`, they end at the first trial it
// accepts: no candidate after it is thrown.
Trials TryThrows(LevelSession& session, const LevelWatch& watch, const std::vector<Throw>& before,
                 const std::vector<Throw>& candidates, int jobs, const TrialIsEnough& enough = {});

}  // namespace vh
