/*
 * Hands the command line to vh::RunGame and exits with its result.
 */
#include "game/app/game_app.hpp"

int main(int argc, char** argv) {
    return vh::RunGame(argc, argv);
}
