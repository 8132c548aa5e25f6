#pragma once
// Command line of the level checker:
//   vornhold_levelcheck [--assets DIR] [--checks rest,catch,stars,framing]
//                       [--screens 16:9,19.5:9,4:3] [--search] [--parts best|default|T,H,E]
//                       [--max-tries N] [--thumbnails DIR] [--json FILE|-] [--jobs N]
//                       (--all | LEVEL...)
#include <optional>
#include <string>
#include <vector>

#include "tools/levelcheck/level_check.hpp"

namespace vh {

struct LevelcheckOptions {
    std::string assets;
    std::vector<std::string> levels;  // scene names; empty with `all`
    bool all = false;
    CheckOptions checks;
    std::string thumbnails;  // folder; "" for none
    std::string json;        // "-" for standard output
    bool help = false;
};

// Nothing, with the reason, for a bad command line.
std::optional<LevelcheckOptions> ParseLevelcheckOptions(const std::vector<std::string>& args,
                                                        std::string& error);
const char* LevelcheckUsage();

}  // namespace vh
