#include <string_view>

#include "game/app/game_app.hpp"
#include "game/app/game_session.hpp"
#include "tools/levelcheck/level_proof.hpp"

int main(int argc, char** argv) {
    // The workshop's proof runs in a copy of the game started with --prove.
    if (argc > 1 && std::string_view(argv[1]) == "--prove")
        return vh::ProveLevelMain(argc, argv, vh::DefaultAssetsFolder());
    return vh::RunGame(argc, argv);
}
