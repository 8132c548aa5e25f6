/*
 * Folds the trials of a throw grid into one report, pairing trial i with throw i of the grid. A
 * drag that launches nothing is neither a catch nor a miss, but a grid without a single launch is
 * an error.
 */
#include "tools/levelcheck/catch_check.hpp"

#include <algorithm>

namespace vh {

CatchReport CheckCatch(const std::vector<Throw>& grid, const Trials& trials) {
    CatchReport report;
    report.throws = static_cast<int>(grid.size());
    if (!trials.ok) {
        report.error = trials.error;
        return report;
    }
    for (size_t i = 0; i < trials.trials.size() && i < grid.size(); ++i) {
        const Trial& trial = trials.trials[i];
        if (!trial.ok) {
            // A failed copy counts as a miss with an empty result, so a throw that was never
            // played out fails the check.
            report.misses.push_back({grid[i], {}, "the throw's copy " + trial.error});
            continue;
        }
        const ThrowResult& r = trial.result;
        if (!r.thrown) continue;
        ++report.thrown;
        if (r.rested) {
            ++report.rested;
            report.slowestSeconds = std::max(report.slowestSeconds, r.flightSeconds);
        } else {
            report.misses.push_back({grid[i], r, r.lost});
        }
    }
    if (report.thrown == 0) report.error = "no drag of the grid made a throw";
    report.ok = report.error.empty() && report.misses.empty();
    return report;
}

}  // namespace vh
