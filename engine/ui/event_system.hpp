#pragma once
// Routes the primary pointer to the interface once per frame, before gameplay reads it:
// the topmost raycast target under a press picks the handler above it (a button for
// presses and clicks, a scroll list for drags). A click needs the release over the
// pressed element; moving further than a small threshold turns a press into a drag of
// the nearest scroll list. Canvases create one on the persistent scene when none exists.
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace vh {

class Graphic;
class World;

class EventSystem : public Behaviour {
  public:
    // Presses that move less than this (screen pixels) stay clicks.
    static constexpr float kDragThreshold = 10;

    static EventSystem& For(World& world);
    // The topmost raycast target at a screen point, or nullptr.
    static Graphic* RaycastTop(World& world, Vec2 screenPoint);
    // Whether the pointer is over the interface, or a press that began on it is held:
    // gameplay ignores such presses. Answered once per frame; cheap to ask again.
    static bool IsPointerOverUi();

    void Awake() override;
    void ProcessFrame();

  private:
    bool PointerOverUi();
    void Press(Vec2 p);
    void Move(Vec2 p);
    void Release(Vec2 p);

    long long lastFrame_ = -1;
    Ref<Behaviour> pressed_;  // handles presses
    Ref<Behaviour> dragged_;  // handles drags
    Ref<Behaviour> selected_;
    bool dragging_ = false;
    bool pressOnUi_ = false;
    Vec2 pressPosition_{}, lastPosition_{};
    long long overUiFrame_ = -1;
    bool overUi_ = false;

    static Ref<EventSystem> current_;  // the one of the running world
};

}  // namespace vh
