/*
 * Runs a level's proof in a child process and turns its text output into a ProofResult. Start
 * clears the old state and launches the child, and Poll gathers output in pending_ and cuts it
 * into lines. Line takes "progress " and "proof " lines and passes over others. When the child's
 * output ends, Finish closes the run and makes sure a result exists.
 */
#include "game/workshop/proof_run.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/platform/data_folder.hpp"
#include "game/workshop/my_levels.hpp"

namespace vh {
namespace {
using nlohmann::json;

constexpr size_t kMaxOutput = size_t{1} << 20;  // a proof's output is a few kilobytes

// Anything but a pair of numbers gives a default Vec2 instead of an exception, so one malformed
// drag does not spoil the rest of the result.
Vec2 Drag(const json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return {};
    return {j[0].get<float>(), j[1].get<float>()};
}
}  // namespace

ProofResult ParseProofLine(const std::string& text) {
    ProofResult r;
    // A missing key or a wrong type throws from at() or get(), and the handler below starts again
    // from an empty result, so no half-read proof can come out as a pass.
    try {
        const json j = json::parse(text);
        if (j.is_object() && !j.contains("solution")) {  // the proof could not run
            r.error = j.value("error", std::string("no result"));
            return r;
        }
        const json& rest = j.at("rest");
        const json& unrested = j.at("unrested");
        const json& s = j.at("solution");
        // Checked first because iterating a JSON object or a single value also works, and would
        // read wrong data as a list.
        if (!rest.is_array() || !unrested.is_array() || !s.is_object() ||
            !s.at("throws").is_array())
            throw json::type_error::create(302, "a list or object of the proof is not one",
                                           nullptr);
        for (const json& line : rest) r.restMoves.push_back(line.get<std::string>());
        for (const json& miss : unrested) r.unrested.push_back(Drag(miss.at("drag")));
        r.solved = s.at("found").get<bool>();
        r.tries = s.at("tries").get<int>();
        for (const json& t : s.at("throws")) r.solution.push_back(Drag(t));
        r.error = j.value("error", std::string());
        // A pass needs a solution, whatever the line claims.
        r.ok = j.at("ok").get<bool>() && r.solved && r.tries > 0;
        if (r.ok) r.stars = ThresholdsFromTries(r.tries);
    } catch (const json::exception& e) {
        r = ProofResult{};
        r.error = std::string("the proof's result is unreadable: ") + e.what();
    }
    return r;
}

bool ProofRun::Start(const std::string& scene) {
    if (running_ || !MyLevels::IsName(scene)) return false;
    progress_ = 0;
    result_.reset();
    pending_.clear();
    if (!ChildProcess::Available()) {
        result_ = ProofResult{.error =
                                  "a browser cannot start it; prove the level in the "
                                  "desktop game"};
        running_ = true;  // ends at the next poll, as a proof that could not run
        return true;
    }
    const std::vector<std::string> args{"vornhold",
                                        "--prove",
                                        scene,
                                        "--data-dir",
                                        DataFolder::Root().string(),
                                        "--assets",
                                        Assets::Root().string()};
    if (!child_.Start(ChildProcess::OwnProgram(), args)) {
        Log::Warning("Workshop: the proof could not be started");
        return false;
    }
    running_ = true;
    Log::Info("Workshop: proving " + scene);
    return true;
}

void ProofRun::Poll(bool wait) {
    while (running_) {
        // Buffered lines are handled before more is read. With "progress 0.5", a newline and "pro"
        // in the buffer, the first line is used and "pro" waits for its remainder.
        const size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            Line(pending_.substr(0, end));
            pending_.erase(0, end + 1);
            if (wait) return;  // one line a frame
            continue;
        }
        const ChildProcess::Output got = child_.Read(pending_, wait);
        // Output past the limit is dropped whole, so the buffer can't grow without end.
        if (pending_.size() > kMaxOutput) pending_.clear();
        if (got == ChildProcess::Output::Ended) Finish();  // the child closed its output
        if (got == ChildProcess::Output::None) return;     // nothing more for now
    }
}

void ProofRun::Line(const std::string& line) {
    if (line.rfind("progress ", 0) == 0) {
        try {
            // stof throws on text that is no number; progress_ then keeps its last value. The
            // clamp holds the bar within 0 to 1.
            progress_ = std::clamp(std::stof(line.substr(9)), 0.0f, 1.0f);
        } catch (const std::exception&) {
        }
    } else if (line.rfind("proof ", 0) == 0) {
        result_ = ParseProofLine(line.substr(6));
    }
}

void ProofRun::Finish() {
    running_ = false;
    // Whoever sees running() turn false can count on a result: a child that ended without a "proof
    // " line gets an error here.
    if (!result_) result_ = ProofResult{.error = "the proof stopped before its end"};
    progress_ = 1;
    Log::Info(std::string("Workshop: proof ") + (result_->ok ? "passed" : "failed"));
}

}  // namespace vh
