#pragma once
// Placement of an interface element inside its parent's rectangle, as canvas units
// (reference pixels) scaled by the canvas:
//   anchorMin/anchorMax  fractions of the parent rectangle (0, 0 = bottom-left) the
//                        element's corners follow; equal anchors pin a point
//   sizeDelta            size added to the anchored box (the size itself when pinned)
//   pivot                fraction of the element its position refers to, turning and
//                        scaling happen about it
//   anchoredPosition     pivot offset from the anchor reference point, y up
// The element's Transform follows: its world position is the pivot in screen pixels
// (top-left origin), so code may also move it there, and the move is kept. Parents'
// scale and rotation apply on drawing (popups that grow in). On screen, y points
// down, so a positive rotation turns an element clockwise.
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/layout_pass.hpp"
#include "engine/ui/ui_rect.hpp"

namespace vh {

class Canvas;

// Where an object's children are laid out: the rectangle, and the point their transform
// positions are measured from (the pivot).
struct UiLayout {
    UiRect rect;
    Vec2 origin;
};

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // Laid-out rectangle in screen pixels, before the scale and rotation of transforms.
    UiRect ScreenRect();
    // Size in canvas units.
    Vec2 Size();
    // Screen pixels per canvas unit for this element. Worked out once in a LayoutPass.
    float CanvasScale() const;
    // The element's rectangle around its pivot, in pixels, y down: the local quad.
    UiRect LocalRect();

    void Reflect(Reflector& r) override;

    // Rectangle and pivot point; also brings the transform up to date. Worked out once in
    // a LayoutPass.
    UiLayout Layout();

  private:
    UiLayout ComputeLayout();

    bool placed_ = false;
    Vec2 writtenLocal_{};  // the transform position this layout last wrote
    PassMemo<UiLayout> layoutMemo_;
    mutable PassMemo<float> scaleMemo_;
};

// Layout an object's children are placed in: its RectTransform's, the screen for a root
// canvas, the parent's for a plain object (moved by its local position).
UiLayout LayoutOf(const GameObject& object);

}  // namespace vh
