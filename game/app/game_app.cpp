#include "game/app/game_app.hpp"

#include <SDL.h>

#include <iostream>

#include "engine/platform/front_end.hpp"
#include "game/app/game_session.hpp"
#include "game/app/start_check.hpp"

namespace vh {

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
