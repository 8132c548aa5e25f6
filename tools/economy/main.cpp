// Prints what a player has earned by level 8 and by the end of each stage, and when the
// fork, the strongest parts and every part become affordable, from the cooked assets.
//   vornhold_economy [--assets DIR] [--share 0.8] [--per-day 10] [--assumed-coins 4]
#include <iostream>
#include <string>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/serial/scene_library.hpp"
#include "tools/economy/earnings.hpp"

int main(int argc, char** argv) {
    std::string assets = VORNHOLD_ASSETS_DIR;
    vh::Pace pace;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        try {
            if (arg == "--assets" && hasValue)
                assets = argv[++i];
            else if (arg == "--share" && hasValue)
                pace.coinShare = std::stod(argv[++i]);
            else if (arg == "--per-day" && hasValue)
                pace.levelsPerDay = std::stoi(argv[++i]);
            else if (arg == "--assumed-coins" && hasValue)
                pace.assumedCoins = std::stoi(argv[++i]);
            else
                throw std::invalid_argument(arg);
        } catch (const std::exception&) {
            std::cerr << "vornhold_economy: cannot use \"" << arg << "\"\n"
                      << "usage: vornhold_economy [--assets DIR] [--share 0.8] [--per-day 10]"
                         " [--assumed-coins 4]\n";
            return 2;
        }
    }
    vh::Log::SetEcho(false);
    vh::Assets::SetRoot(assets);
    vh::PrepareToRead();
    vh::SceneLibrary library;
    library.MakeCurrent();
    std::string error;
    auto economy = vh::LoadEconomy(error);
    if (!economy) {
        std::cerr << "vornhold_economy: " << error << "\n";
        for (const vh::LogLine& line : vh::Log::Lines())
            if (line.level == vh::LogLevel::Warning) std::cerr << "  " << line.text << "\n";
        return 1;
    }
    std::cout << vh::EarningsReport(*economy, pace);
    return 0;
}
