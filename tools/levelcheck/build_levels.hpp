#pragma once
// The levels in the build: the scenes of the manifest (scenes/build.json in the assets
// folder) named "Level_" and a number, in the manifest's order.
#include <string>
#include <vector>

namespace vh {

// Empty, with a log line, when the manifest is missing or broken.
std::vector<std::string> LevelsInBuild();

}  // namespace vh
