#pragma once
// A proof of an own level running beside the game: a child process of the game's own
// program (`--prove`, tools/levelcheck/level_proof.hpp) plays the checker's rest, catch
// and solution search, so the game's frames go on while it works. Poll() once a frame reads
// what the child wrote so far without waiting; its progress and then its result come out.
// Destroying a run that has not finished stops its child. Where the platform starts no
// programs (a browser page), a started proof ends at the next Poll with an error result
// that says so: the level stays a draft, to be proven in the desktop game.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/platform/child_process.hpp"
#include "game/workshop/workshop_scene.hpp"

namespace vh {

// The proof's search gives up after this many tries.
inline constexpr int kProofTries = 6;

struct ProofResult {
    bool ok = false;
    std::string error;                   // the proof could not run
    std::vector<std::string> restMoves;  // what changed at rest ("Goblin (2): moved 0.3 units")
    std::vector<Vec2> unrested;          // drags whose spear never came to rest
    bool solved = false;
    int tries = 0;  // of the solution found
    std::vector<Vec2> solution;
    StarThresholds stars;
};

// The result line of a proof as the child writes it; a broken line is an error result.
ProofResult ParseProofLine(const std::string& json);

class ProofRun {
  public:
    ProofRun() = default;
    ProofRun(const ProofRun&) = delete;
    ProofRun& operator=(const ProofRun&) = delete;

    // Starts proving the own level `scene` of the data folder. False (logged) when no
    // child could be started.
    bool Start(const std::string& scene);
    // `wait`: block until the child's next line (headless runs, so each is the same).
    void Poll(bool wait = false);
    bool running() const { return running_; }
    float progress() const { return progress_; }
    const std::optional<ProofResult>& result() const { return result_; }

  private:
    void Line(const std::string& line);
    void Finish();

    ChildProcess child_;
    bool running_ = false;
    std::string pending_;
    float progress_ = 0;
    std::optional<ProofResult> result_;
};

}  // namespace vh
