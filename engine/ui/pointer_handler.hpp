#pragma once
// What an interface element does with the pointer. The event system finds the handler
// on the graphic under the pointer or on the nearest object above it.
#include "engine/math/vec.hpp"

namespace vh {

struct PointerEvent {
    Vec2 position;  // screen pixels
    Vec2 delta;     // since the last drag event
    Vec2 pressPosition;
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    // Which of the events below it wants: clicks and presses, or drags.
    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }

    virtual void OnPointerDown(const PointerEvent&) {}
    // The press ended, over the element or not, or turned into a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Another element was pressed (fields lose the keyboard).
    virtual void OnDeselect() {}
};

}  // namespace vh
