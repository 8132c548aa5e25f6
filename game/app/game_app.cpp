#include "game/app/game_app.hpp"

#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder_lock.hpp"
#include "game/app/game_session.hpp"
#include "game/app/start_check.hpp"

namespace vh {
namespace {

constexpr int kFolderInUse = 3;

// A second copy would write over the saves of the first as they change: it does not start,
// and says so where the player looks (the console, and a message box for a window).
void RefuseSecondCopy(const RunOptions& options) {
    const std::string message = "Vornhold is already running with the data folder " +
                                options.dataDir +
                                ". Close that game first; this one does not start, so that "
                                "the two do not write over each other's progress.";
    std::cerr << "vornhold: " << message << "\n";
    if (!options.headless &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vornhold is already running",
                                 message.c_str(), nullptr) != 0)
        std::cerr << "vornhold: the message box cannot be shown: " << SDL_GetError() << "\n";
}

}  // namespace

int RunGame(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = ParseRunOptions(args, error);
    if (!options) {
        std::cerr << "vornhold: " << error << "\n" << RunOptionsUsage();
        return 2;
    }
    if (options->help) {
        std::cout << RunOptionsUsage();
        return 0;
    }
    if (options->assetsDir.empty()) options->assetsDir = DefaultAssetsFolder();
    if (auto problem = StartProblem(*options, options->assetsDir)) {
        std::cerr << "vornhold: " << *problem << "\n";
        return 2;
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (options->dataDir.empty()) options->dataDir = DefaultDataFolder();
    std::error_code ignored;  // the session says why a folder cannot be made
    std::filesystem::create_directories(options->dataDir, ignored);
    const DataFolderLock lock(options->dataDir);
    if (!lock.held()) {
        RefuseSecondCopy(*options);
        return kFolderInUse;
    }
    if (!lock.problem().empty())
        Log::Warning("Cannot lock the data folder (" + lock.problem() +
                     "); a second copy of the game there would not be noticed");
    int code = 0;
    {
        GameSession session(*options);
        code = session.Run();
    }
    SDL_Quit();
    return code;
}

}  // namespace vh
