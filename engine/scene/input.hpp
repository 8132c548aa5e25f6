#pragma once
// Input of one frame: the primary pointer (mouse or first touch) in screen pixels
// (origin top-left) and the keys that went down this frame. Backends and input
// scripts feed it between frames; the frame reads it.
#include <functional>
#include <set>
#include <string>

#include "engine/math/vec.hpp"

namespace vh {

// One feeding call, as a recorder sees it.
struct InputFeed {
    enum class Kind { Pointer, Down, Up, Key, Text };
    Kind kind;
    Vec2 position;     // Pointer, Down, Up
    std::string text;  // Key, Text
};

class Input {
  public:
    // Called with every feeding call, in order (none: nothing is told).
    void SetListener(std::function<void(const InputFeed&)> listener) {
        listener_ = std::move(listener);
    }
    // Feeding, between frames.
    void SetPointer(Vec2 screenPosition);
    void PointerDown(Vec2 screenPosition);
    void PointerUp(Vec2 screenPosition);
    void KeyDown(const std::string& key);
    void TypeText(const std::string& text);
    // Clears what only lasts one frame; the frame loop calls it after the frame.
    void EndFrame();

    // Reading, during the frame.
    Vec2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return held_; }
    bool pointerPressedThisFrame() const { return pressedThisFrame_; }
    bool pointerReleasedThisFrame() const { return releasedThisFrame_; }
    // Key names: "Escape" (the back key), "H", "K", "F11", ...
    bool KeyWentDown(const std::string& key) const { return keysDown_.count(key) > 0; }
    const std::string& typedText() const { return typed_; }

    // Screen size in pixels; the window backend keeps it current.
    int screenWidth = 1280;
    int screenHeight = 720;

  private:
    Vec2 pointer_{};
    bool held_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    std::set<std::string> keysDown_;
    std::string typed_;
    std::function<void(const InputFeed&)> listener_;
};

}  // namespace vh
