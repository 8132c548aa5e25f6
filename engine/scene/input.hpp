#pragma once
// Input of one frame: the primary pointer (mouse or first touch) in screen pixels
// (origin top-left) and the keys that went down this frame. Backends and input
// scripts feed it between frames; the frame reads it.
#include <set>
#include <string>

#include "engine/math/vec.hpp"

namespace vh {

class Input {
  public:
    // Feeding, between frames.
    void SetPointer(Vec2 screenPosition) { pointer_ = screenPosition; }
    void PointerDown(Vec2 screenPosition);
    void PointerUp(Vec2 screenPosition);
    void KeyDown(const std::string& key) { keysDown_.insert(key); }
    void TypeText(const std::string& text) { typed_ += text; }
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
};

}  // namespace vh
