#pragma once
// Root of an interface: covers the screen and scales its elements from a reference
// resolution. With matchWidthOrHeight 0 the scale follows the width, with 1 the height,
// in between a blend (on a log scale, so 0.5 treats halving and doubling alike).
// Canvases draw over the world, lower sortingOrder first.
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/ui_rect.hpp"

namespace vh {

class EventSystem;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Behaviour {
  public:
    // Pointer events are routed before gameplay reads the pointer.
    static constexpr int kExecutionOrder = -1000;

    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The whole screen, in pixels.
    UiRect ScreenRect() const;
    // The outermost canvas above (or on) the object, if any.
    static Canvas* RootOf(const GameObject& object);

    void Update() override;
    void Reflect(Reflector& r) override;

  private:
    Ref<EventSystem> events_;
};

}  // namespace vh
