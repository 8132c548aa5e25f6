#include "tools/levelcheck/throw_trials.hpp"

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
constexpr int kRoundSecondsLimit = 3600;

std::string TryOne(LevelSession& session, const LevelWatch& watch, const Throw& t) {
    ThrowResult result = PlayThrow(session, t);
    return json{{"result", result}, {"after", watch.Capture()}}.dump();
}

// Candidates that wait alike share their wait: a copy plays it once and throws each of them
// from there, which is the same moment a copy playing the wait itself would reach.
json TryAfterTheirWait(LevelSession& session, const LevelWatch& watch,
                       const std::vector<Throw>& candidates, const std::vector<size_t>& alike,
                       int jobs) {
    const int wait = candidates[alike.front()].wait;
    auto throwAll = [&] {
        for (int i = 0; i < wait; ++i) session.Frame();
        std::vector<CopyResult> copies = RunInCopies(
            alike.size(),
            [&](size_t i) { return TryOne(session, watch, {candidates[alike[i]].offset, 0}); },
            jobs, kThrowSecondsLimit);
        json out = json::array();
        for (const CopyResult& c : copies)
            out.push_back(c.ok ? json::parse(c.output) : json{{"error", c.error}});
        return out;
    };
    if (wait == 0) return throwAll();
    CopyResult waited = RunInCopy([&] { return throwAll().dump(); }, kRoundSecondsLimit);
    if (waited.ok) return json::parse(waited.output);
    json out = json::array();
    for (size_t i = 0; i < alike.size(); ++i)
        out.push_back({{"error", "the copy that waited " + waited.error}});
    return out;
}

std::string PlayRound(LevelSession& session, const LevelWatch& watch,
                      const std::vector<Throw>& before, const std::vector<Throw>& candidates,
                      int jobs) {
    if (!PlayThrows(session, before))
        return json{{"error", "the throws before could not be played"}}.dump();
    if (!WaitUntilReady(session))
        return json{{"error", "the thrower is never ready to throw"}}.dump();
    std::map<int, std::vector<size_t>> byWait;
    for (size_t i = 0; i < candidates.size(); ++i) byWait[candidates[i].wait].push_back(i);
    json out = json::array();
    for (size_t i = 0; i < candidates.size(); ++i) out.push_back(nullptr);
    for (const auto& [wait, alike] : byWait) {
        json tried = TryAfterTheirWait(session, watch, candidates, alike, jobs);
        for (size_t i = 0; i < alike.size(); ++i) out[alike[i]] = std::move(tried[i]);
    }
    return json{{"trials", out}}.dump();
}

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
}  // namespace

Trials TryThrows(LevelSession& session, const LevelWatch& watch, const std::vector<Throw>& before,
                 const std::vector<Throw>& candidates, int jobs) {
    Trials out;
    CopyResult round = RunInCopy(
        [&] { return PlayRound(session, watch, before, candidates, jobs); }, kRoundSecondsLimit);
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
        out.ok = true;
    } catch (const json::exception& e) {
        out.error = std::string("garbled answer from the level's copy: ") + e.what();
    }
    return out;
}

}  // namespace vh
