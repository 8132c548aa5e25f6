#include "game/app/game_app.hpp"

#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder_lock.hpp"
#include "engine/platform/frame_loop.hpp"
#include "engine/window/front_end.hpp"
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

// The sessions of one run, one after the other in the same window: a watched replay is a
// session of its own, and the game comes back afresh after it, from the main menu, with
// the frames the run has left. Kept on the heap: in a browser the frames outlive RunGame.
struct SessionChain {
    RunOptions options;
    RunOptions current;
    std::optional<DataFolderLock> lock;
    std::unique_ptr<FrontEnd> window;
    std::unique_ptr<GameSession> session;
    int code = 0;

    // One frame; when a session ends, the next one starts. False once the run is over.
    bool Frame() {
        if (session->RunFrame()) return true;
        code = session->Finish();
        const std::optional<std::string> watch = session->watchRequested();
        const bool back = session->backToGame();
        if (current.frames >= 0) current.frames -= int(session->frame());
        session.reset();
        if ((!watch && !back) || current.frames == 0) return false;
        const int frames = current.frames;
        current = options;
        current.frames = frames;
        current.scene.clear();
        current.inputFile.clear();
        if (watch) {
            current.replayFile = *watch;
            current.watching = true;
        }
        session = std::make_unique<GameSession>(current, &window);
        return true;
    }

    int End() {
        window.reset();
        lock.reset();
        SDL_Quit();
        return code;
    }
};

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
    auto chain = std::make_shared<SessionChain>();
    chain->options = *options;
    chain->current = *options;
    // A replay played from the command line touches no data folder: it needs no lock.
    if (options->replayFile.empty()) {
        RunOptions& current = chain->current;
        if (current.dataDir.empty()) current.dataDir = DefaultDataFolder();
        chain->options.dataDir = current.dataDir;
        std::error_code ignored;  // the session says why a folder cannot be made
        std::filesystem::create_directories(current.dataDir, ignored);
        chain->lock.emplace(current.dataDir);
        if (!chain->lock->held()) {
            RefuseSecondCopy(current);
            return kFolderInUse;
        }
        if (!chain->lock->problem().empty())
            Log::Warning("Cannot lock the data folder (" + chain->lock->problem() +
                         "); a second copy of the game there would not be noticed");
    }
    chain->session = std::make_unique<GameSession>(chain->current, &chain->window);
    return FrameLoop::Run([chain] { return chain->Frame(); }, [chain] { return chain->End(); });
}

}  // namespace vh
