#include "game/workshop/proof_run.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/platform/data_folder.hpp"
#include "game/workshop/my_levels.hpp"

extern char** environ;

namespace vh {
namespace {
using nlohmann::json;

constexpr size_t kMaxOutput = size_t{1} << 20;  // a proof's output is a few kilobytes

Vec2 Drag(const json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return {};
    return {j[0].get<float>(), j[1].get<float>()};
}
}  // namespace

ProofResult ParseProofLine(const std::string& text) {
    ProofResult r;
    try {
        const json j = json::parse(text);
        if (j.is_object() && !j.contains("solution")) {  // the proof could not run
            r.error = j.value("error", std::string("no result"));
            return r;
        }
        const json& rest = j.at("rest");
        const json& unrested = j.at("unrested");
        const json& s = j.at("solution");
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

ProofRun::~ProofRun() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
}

bool ProofRun::Start(const std::string& scene) {
    if (pid_ > 0 || !MyLevels::IsName(scene)) return false;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        Log::Warning("Workshop: no pipe for the proof; not started");
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string program = "/proc/self/exe";
    const std::string assets = Assets::Root().string();
    const std::string data = DataFolder::Root().string();
    std::vector<std::string> args{"vornhold", "--prove",  scene, "--data-dir",
                                  data,       "--assets", assets};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        pid_ = -1;
        Log::Warning("Workshop: the proof could not be started");
        return false;
    }
    out_ = pipeEnds[0];
    fcntl(out_, F_SETFL, fcntl(out_, F_GETFL) | O_NONBLOCK);
    progress_ = 0;
    result_.reset();
    pending_.clear();
    Log::Info("Workshop: proving " + scene);
    return true;
}

void ProofRun::Poll(bool wait) {
    if (pid_ <= 0) return;
    char buffer[4096];
    for (;;) {
        const size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            Line(pending_.substr(0, end));
            pending_.erase(0, end + 1);
            if (wait) return;  // one line a frame
            continue;
        }
        if (wait) {
            pollfd ready{out_, POLLIN, 0};
            poll(&ready, 1, -1);
        }
        const ssize_t n = read(out_, buffer, sizeof buffer);
        if (n > 0) {
            if (pending_.size() + size_t(n) > kMaxOutput) pending_.clear();
            pending_.append(buffer, size_t(n));
        } else if (n == 0) {
            Finish();  // the child closed its output
            return;
        } else if (errno != EINTR) {
            return;  // nothing more for now
        }
    }
}

void ProofRun::Line(const std::string& line) {
    if (line.rfind("progress ", 0) == 0) {
        try {
            progress_ = std::clamp(std::stof(line.substr(9)), 0.0f, 1.0f);
        } catch (const std::exception&) {
        }
    } else if (line.rfind("proof ", 0) == 0) {
        result_ = ParseProofLine(line.substr(6));
    }
}

void ProofRun::Finish() {
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    close(out_);
    out_ = -1;
    if (!result_) result_ = ProofResult{.error = "the proof stopped before its end"};
    progress_ = 1;
    Log::Info(std::string("Workshop: proof ") + (result_->ok ? "passed" : "failed"));
}

}  // namespace vh
