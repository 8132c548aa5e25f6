#include "game/app/game_app.hpp"

#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder_lock.hpp"
#include "engine/platform/front_end.hpp"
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
    // A replay played from the command line touches no data folder: it needs no lock.
    std::optional<DataFolderLock> lock;
    if (options->replayFile.empty()) {
        if (options->dataDir.empty()) options->dataDir = DefaultDataFolder();
        std::error_code ignored;  // the session says why a folder cannot be made
        std::filesystem::create_directories(options->dataDir, ignored);
        lock.emplace(options->dataDir);
        if (!lock->held()) {
            RefuseSecondCopy(*options);
            return kFolderInUse;
        }
        if (!lock->problem().empty())
            Log::Warning("Cannot lock the data folder (" + lock->problem() +
                         "); a second copy of the game there would not be noticed");
    }
    // A watched replay is a session of its own in the same window; the game comes back
    // afresh after it, from the main menu, with the frames the run has left.
    int code = 0;
    std::unique_ptr<FrontEnd> window;
    RunOptions current = *options;
    for (;;) {
        std::optional<std::string> watch;
        bool back = false;
        {
            GameSession session(current, &window);
            code = session.Run();
            watch = session.watchRequested();
            back = session.backToGame();
            if (current.frames >= 0) current.frames -= int(session.frame());
        }
        if ((!watch && !back) || current.frames == 0) break;
        const int frames = current.frames;
        current = *options;
        current.frames = frames;
        current.scene.clear();
        current.inputFile.clear();
        if (watch) {
            current.replayFile = *watch;
            current.watching = true;
        }
    }
    window.reset();
    SDL_Quit();
    return code;
}

}  // namespace vh
