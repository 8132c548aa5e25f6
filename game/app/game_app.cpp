/*
 * Turns the command line into one game run and its exit code: 2 for a bad option or a failed start
 * check, 0 after printing help, otherwise what the session returns.
 */
#include "game/app/game_app.hpp"

#include <SDL.h>

#include <iostream>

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
    int code = 0;
    {
        // This block ends before SDL_Quit, so the session's destructor runs while SDL is still up.
        GameSession session(*options);
        code = session.Run();
    }
    SDL_Quit();
    return code;
}

}  // namespace vh
