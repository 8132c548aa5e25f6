/*
 * Raises the pressed and released flags only when the held state changes, so a tap that begins and
 * ends between two frames reports both.
 */
#include "engine/scene/input.hpp"

namespace vh {

void Input::PointerDown(Vec2 p) {
    pointer_ = p;
    if (!held_) pressedThisFrame_ = true;
    held_ = true;
}

void Input::PointerUp(Vec2 p) {
    pointer_ = p;
    if (held_) releasedThisFrame_ = true;
    held_ = false;
}

void Input::EndFrame() {
    pressedThisFrame_ = releasedThisFrame_ = false;
    keysDown_.clear();
    typed_.clear();
}

}  // namespace vh
