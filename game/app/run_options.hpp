#pragma once
// Command line of the game binary:
//   vornhold [--headless] [--data-dir DIR] [--assets DIR] [--scene NAME] [--frames N]
//            [--input FILE] [--dump FILE|-] [--screenshot FILE] [--clock TIME]
//            [--replay FILE] [--frame-times FILE]
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/clock.hpp"

namespace vh {

struct RunOptions {
    bool headless = false;
    std::string dataDir;    // "" = the platform's per-user folder
    std::string assetsDir;  // "" = "assets" next to the binary
    std::string scene;      // changed to once the main menu is ready
    int frames = -1;        // -1 = until the game quits
    std::string inputFile;
    std::string dumpFile;  // "-" = standard output
    std::string screenshotFile;
    // The local clock for the run: pinned at a moment or the real one shifted.
    std::optional<Clock::Setting> clock;
    // Plays this recorded attempt (its own level, settings and save files) instead.
    std::string replayFile;
    // The replay was asked for from the game's screens: its end goes back to the game.
    bool watching = false;
    // Headless: a JSON list of frame lengths in seconds, taken in turn, instead of 1/60 s.
    std::string frameTimesFile;
    bool help = false;
};

// Parses argv; on a bad argument returns nothing and fills error.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string& error);
const char* RunOptionsUsage();

}  // namespace vh
