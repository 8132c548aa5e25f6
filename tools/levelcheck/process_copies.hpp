#pragma once
// Work done in copies of this process (fork). Each copy starts from the caller's exact
// state (the world, Box2D, running sequences and all), and the caller's own state is
// never touched, so a copy is a free snapshot to play from. A copy that crashes or runs
// past its time limit is reported as such; the caller goes on.
#include <functional>
#include <string>
#include <vector>

namespace vh {

// Real time a check's copy may take before it is reported as stuck.
constexpr int kCopySecondsLimit = 120;

struct CopyResult {
    bool ok = false;
    std::string output;  // what the work returned
    std::string error;   // why not, when not ok
};

// Answers whether the work up to this index (its result given) is all that is needed.
using EnoughAt = std::function<bool(size_t index, const CopyResult& result)>;

// Runs work(0) .. work(count - 1), each in its own copy, at most `jobs` at a time, each
// given `secondsLimit` of real time. Results come back in index order. With `enough`, no
// copy starts past the first index it accepts, and the results end there.
std::vector<CopyResult> RunInCopies(size_t count, const std::function<std::string(size_t)>& work,
                                    int jobs, int secondsLimit, const EnoughAt& enough = {});
CopyResult RunInCopy(const std::function<std::string()>& work, int secondsLimit);

}  // namespace vh
