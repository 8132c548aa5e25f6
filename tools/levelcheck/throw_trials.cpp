/*
 * Plays candidate throws in nested copies of the process and brings their outcomes back as JSON
 * text. The outer copy plays the earlier throws and waits for a ready thrower; from there the
 * candidates are grouped by wait, and each throw runs in a copy of its own. A group with a wait
 * adds one more copy between, which plays the wait once. Errors travel as an object with an
 * "error" member, either for a single trial or for the whole round.
 */
#include "tools/levelcheck/throw_trials.hpp"

#include <algorithm>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "tools/levelcheck/level_session.hpp"
#include "tools/levelcheck/process_copies.hpp"
#include "tools/levelcheck/result_json.hpp"

namespace vh {
namespace {
using nlohmann::json;

// Real seconds a copy may take: one throw, and a whole round of trials.
constexpr int kThrowSecondsLimit = 120;
// Bounds the outer copy and also each waiting copy nested in it.
constexpr int kRoundSecondsLimit = 3600;

// Moves the session on, so it has to run in a copy that is thrown away afterwards.
std::string TryOne(LevelSession& session, const LevelWatch& watch, const Throw& t) {
    ThrowResult result = PlayThrow(session, t);
    return json{{"result", result}, {"after", watch.Capture()}}.dump();
}

// An "error" member marks a trial that was not played, and then result and after keep their
// defaults. Otherwise both members must be there, as at() throws when one is missing.
Trial ReadTrial(const json& j) {
    Trial t;
    if (j.contains("error")) {
        t.error = j["error"].get<std::string>();
        return t;
    }
    t.ok = true;
    t.result = j.at("result").get<ThrowResult>();
    t.after = j.at("after").get<LevelState>();
    return t;
}

// Candidates that wait alike share their wait: a copy plays it once and throws each of them
// from there, which is the same moment a copy playing the wait itself would reach. The
// answers end at the first trial `enough` accepts.
json TryAfterTheirWait(LevelSession& session, const LevelWatch& watch,
                       const std::vector<Throw>& candidates, const std::vector<size_t>& alike,
                       int jobs, const TrialIsEnough& enough) {
    // The caller never passes an empty group, so front() is valid.
    const int wait = candidates[alike.front()].wait;
    auto throwAll = [&] {
        for (int i = 0; i < wait; ++i) session.Frame();
        EnoughAt stop;
        if (enough)
            stop = [&](size_t, const CopyResult& c) {
                return c.ok && enough(ReadTrial(json::parse(c.output)));
            };
        std::vector<CopyResult> copies = RunInCopies(
            alike.size(),
            [&](size_t i) {
                // The wait is already played above, so the throw gets 0; passing the candidate's
                // own wait would play it twice.
                return TryOne(session, watch, {candidates[alike[i]].offset, 0});
            },
            jobs, kThrowSecondsLimit, stop);
        json out = json::array();
        for (const CopyResult& c : copies)
            out.push_back(c.ok ? json::parse(c.output) : json{{"error", c.error}});
        return out;
    };
    // Without a wait no frame runs here, so the session stays at the shared moment for the next
    // group. With one, the frames must run in a copy, or the next group would start too late.
    if (wait == 0) return throwAll();
    CopyResult waited = RunInCopy([&] { return throwAll().dump(); }, kRoundSecondsLimit);
    if (waited.ok) return json::parse(waited.output);
    // One error per candidate keeps the answers lined up with the indices in alike.
    json out = json::array();
    for (size_t i = 0; i < alike.size(); ++i)
        out.push_back({{"error", "the copy that waited " + waited.error}});
    return out;
}

std::string PlayRound(LevelSession& session, const LevelWatch& watch,
                      const std::vector<Throw>& before, const std::vector<Throw>& candidates,
                      int jobs, const TrialIsEnough& enough) {
    if (!PlayThrows(session, before))
        return json{{"error", "the throws before could not be played"}}.dump();
    if (!WaitUntilReady(session))
        return json{{"error", "the thrower is never ready to throw"}}.dump();
    // The map goes from the shortest wait to the longest, and indices within a group stay
    // ascending.
    std::map<int, std::vector<size_t>> byWait;
    for (size_t i = 0; i < candidates.size(); ++i) byWait[candidates[i].wait].push_back(i);
    // Candidates past the first trial that is enough are not needed.
    size_t needed = candidates.size();
    std::vector<json> tried(candidates.size());
    // Groups run out of candidate order, so needed shrinks as trials are accepted. With waits 0,
    // 45, 0, 45 the first group is 0 and 2; if 2 is accepted, needed becomes 3 and the second
    // group keeps only 1. If 1 is accepted too, needed drops to 2.
    for (const auto& [wait, all] : byWait) {
        std::vector<size_t> alike;
        std::copy_if(all.begin(), all.end(), std::back_inserter(alike),
                     [&](size_t i) { return i < needed; });
        if (alike.empty()) continue;
        json answers = TryAfterTheirWait(session, watch, candidates, alike, jobs, enough);
        for (size_t k = 0; k < answers.size(); ++k) {
            tried[alike[k]] = std::move(answers[k]);
            if (enough && enough(ReadTrial(tried[alike[k]]))) {
                needed = std::min(needed, alike[k] + 1);
                break;
            }
        }
    }
    // Cuts off the entries past the accepted trial, some of which were never thrown and are still
    // null.
    tried.resize(needed);
    return json{{"trials", tried}}.dump();
}
}  // namespace

Trials TryThrows(LevelSession& session, const LevelWatch& watch, const std::vector<Throw>& before,
                 const std::vector<Throw>& candidates, int jobs, const TrialIsEnough& enough) {
    Trials out;
    CopyResult round =
        RunInCopy([&] { return PlayRound(session, watch, before, candidates, jobs, enough); },
                  kRoundSecondsLimit);
    if (!round.ok) {
        out.error = "the level's copy " + round.error;
        return out;
    }
    try {
        json j = json::parse(round.output);
        if (j.contains("error")) {
            out.error = j["error"].get<std::string>();
            return out;
        }
        for (const json& t : j.at("trials")) out.trials.push_back(ReadTrial(t));
        // Set only once the whole list has been read; after an exception ok stays false even if
        // some trials were already added.
        out.ok = true;
    } catch (const json::exception& e) {
        out.error = std::string("garbled answer from the level's copy: ") + e.what();
    }
    return out;
}

}  // namespace vh
