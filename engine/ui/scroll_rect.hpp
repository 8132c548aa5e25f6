#pragma once
// A scroll list: its own rectangle is the viewport that clips content, a child moved by
// dragging. Content never leaves a gap inside the viewport on a scrolled axis (a
// smaller content stays at the top-left). After a drag the content glides on and slows
// down (inertia), in real time so lists scroll while the game is paused.
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace vh {

class RectTransform;

class ScrollRect : public Behaviour, public PointerHandler {
  public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second

    Vec2 velocity() const { return velocity_; }
    // Scroll position 0..1 per axis: x 0 = left end shown, y 1 = top end shown.
    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    // Moves the content by screen pixels, then keeps it inside the limits.
    void ScrollBy(Vec2 pixels);

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    void LateUpdate() override;
    void Reflect(Reflector& r) override;

  private:
    // How far (pixels) the content may still move each way: min and max offsets.
    struct Limits {
        Vec2 min, max;
    };
    Limits MoveLimits();
    void KeepInLimits();
    Vec2 velocity_{};
    bool dragging_ = false;
    long long lastDragFrame_ = -1;
};

}  // namespace vh
