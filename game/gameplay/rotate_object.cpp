/*
 * Adds `speed` to the object's local rotation once per frame, unless a game manager exists and is
 * paused.
 */
#include "game/gameplay/rotate_object.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/serial/reflect.hpp"
#include "game/core/game_manager.hpp"

namespace vh {

void RotateObject::Update() {
    if (GameManager::gm && GameManager::gm->paused) return;
    transform().localRotation += speed;
}

void RotateObject::Reflect(Reflector& r) {
    r.Field("speed", speed);
}

}  // namespace vh
