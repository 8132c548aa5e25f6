#pragma once
// The workshop's proof of an own level, run by the game in a child process of its own
// (`vornhold --prove SCENE --data-dir DIR`): the checker's rest, catch and solution search
// on the level as the game would load it, with progress and the result on standard output,
// one line each:
//   progress 0.35
//   proof {"ok": ..., "rest": [...], "unrested": [...], "solution": {...}, "stars": [...]}
// The search gives up after `kProofTries` tries; the star thresholds come from what it
// found (game/workshop/workshop_scene.hpp).
#include <filesystem>
#include <iosfwd>
#include <string>

#include "game/workshop/proof_run.hpp"

namespace vh {

// Exit code 0 when the proof ran (whatever it found), 1 when it could not.
int ProveLevel(const std::filesystem::path& assets, const std::filesystem::path& dataFolder,
               const std::string& scene, std::ostream& out);
// The game's `--prove` command line: `--prove SCENE --data-dir DIR [--assets DIR]`.
int ProveLevelMain(int argc, char** argv, const std::filesystem::path& defaultAssets);

}  // namespace vh
