#pragma once
// What the runner refuses before a session starts (exit code 2): an assets folder that is
// not the cooked assets, a --scene the build does not have, an --input script that cannot
// be read. Each message says what was expected.
#include <optional>
#include <string>

#include "game/app/run_options.hpp"

namespace vh {

// The message for a refusal, or nothing when the options can be used. `assetsFolder` is
// the folder the session will read (--assets or the default).
std::optional<std::string> StartProblem(const RunOptions& options, const std::string& assetsFolder);

}  // namespace vh
