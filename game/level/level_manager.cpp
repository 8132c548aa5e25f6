#include "game/level/level_manager.hpp"

#include "engine/serial/reflect.hpp"

namespace vh {

void LevelManager::Reflect(Reflector& r) {
    r.Field("levelNumber", levelNumber);
    r.Field("tries", tries);
    r.Field("score", score);
    r.Field("gameOver", gameOver);
    r.Field("pause", pause);
}

}  // namespace vh
