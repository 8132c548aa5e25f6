#pragma once
// The rest check: from its load to the end of its intro, with no input, nothing in a
// level may change: no armor knocked off or touched, no enemy hurt, killed, destroyed or
// moved more than a hair, no coin taken, no score, no end.
#include <string>
#include <vector>

namespace vh {

class LevelSession;
class LevelWatch;

struct RestReport {
    bool ok = false;
    double introSeconds = 0;  // load to the moment the first throw may be made
    std::vector<std::string> changes;
};

// Plays a copy of the just-loaded session through its intro.
RestReport CheckRest(LevelSession& session, const LevelWatch& watch);

}  // namespace vh
