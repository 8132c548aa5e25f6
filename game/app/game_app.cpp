#include "game/app/game_app.hpp"

#include <SDL.h>

#include <iostream>
#include <memory>

#include "engine/platform/frame_loop.hpp"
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
    // The frame loop may outlive this call (in a browser), so the session lives on the heap.
    auto session = std::make_shared<GameSession>(*options);
    GameSession* running = session.get();
    return FrameLoop::Run([running] { return running->RunFrame(); },
                          [session]() mutable {
                              int code = session->Finish();
                              session.reset();
                              SDL_Quit();
                              return code;
                          });
}

}  // namespace vh
