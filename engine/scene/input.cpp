/*
 * Turns feeding calls into per-frame input state, then passes each one to the listener, if set,
 * after the state has changed.
 */
#include "engine/scene/input.hpp"

namespace vh {

void Input::SetPointer(Vec2 p) {
    pointer_ = p;
    if (listener_) listener_({InputFeed::Kind::Pointer, p, {}});
}

void Input::PointerDown(Vec2 p) {
    pointer_ = p;
    // Repeated downs while held are not new presses; a down and up between two frames leave both
    // flags set.
    if (!held_) pressedThisFrame_ = true;
    held_ = true;
    if (listener_) listener_({InputFeed::Kind::Down, p, {}});
}

void Input::PointerUp(Vec2 p) {
    pointer_ = p;
    if (held_) releasedThisFrame_ = true;
    held_ = false;
    if (listener_) listener_({InputFeed::Kind::Up, p, {}});
}

void Input::KeyDown(const std::string& key) {
    keysDown_.insert(key);
    if (listener_) listener_({InputFeed::Kind::Key, {}, key});
}

void Input::TypeText(const std::string& text) {
    typed_ += text;
    if (listener_) listener_({InputFeed::Kind::Text, {}, text});
}

void Input::EndFrame() {
    pressedThisFrame_ = releasedThisFrame_ = false;
    keysDown_.clear();
    typed_.clear();
}

}  // namespace vh
