/*
 * Turns pieces of a graphic into screen-space draw commands. Begin comes first: it stores the
 * graphic's transform, clip and held button, which DrawLocal applies to each piece until the next
 * Begin.
 */
#include "engine/ui/ui_painter.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/graphic.hpp"

namespace vh {
namespace {

// A held button shrinks a little about its pivot and darkens, with all it holds.
constexpr float kPressedScale = 0.95f;
constexpr float kPressedShade = 0.8f;

// The search starts at the object itself and goes up through its parents, and the nearest held
// button wins.
const Transform* HeldButtonAbove(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* b = o->GetComponent<Button>(); b && b->IsHeld()) return &o->transform;
    return nullptr;
}

}  // namespace

void UiPainter::Begin(Graphic& graphic) {
    transform_ = &graphic.transform();
    clip_ = ClipRectOf(graphic.gameObject());
    pressedButton_ = HeldButtonAbove(graphic.gameObject());
}

void UiPainter::DrawLocal(const UiRect& local, int texture, PixelRect region, Color color) {
    // Nothing is drawn before the first Begin or for an empty rectangle.
    if (!transform_ || local.w <= 0 || local.h <= 0) return;
    DrawCommand d;
    Vec2 centre = local.centre();
    d.position = transform_->TransformPoint(Vec3{centre}).xy();
    d.size = {local.w, local.h};
    d.scale = transform_->LossyScale();
    // Positive turns are clockwise on a y-down screen; the renderer counts them the other way.
    d.rotation = -transform_->Rotation();
    if (pressedButton_) {
        Vec2 pivot = pressedButton_->Position().xy();
        // Shrinking about the button's pivot keeps its parts together: with the pivot at 100, a
        // piece centred at 200 moves to 195.
        d.position = pivot + (d.position - pivot) * kPressedScale;
        d.scale = d.scale * kPressedScale;
        color = {color.r * kPressedShade, color.g * kPressedShade, color.b * kPressedShade,
                 color.a};
    }
    d.space = DrawSpace::Screen;
    d.texture = texture;
    d.region = region;
    d.color = color;
    d.sortingOrder = order_;
    if (clip_) {
        int x = int(std::floor(clip_->x)), y = int(std::floor(clip_->y));
        // The clip grows outwards to whole pixels, with the size taken from the rounded edges:
        // 10.4 to 50.2 becomes 10 to 51, 41 wide.
        d.clip = {x, y, std::max(1, int(std::ceil(clip_->right())) - x),
                  std::max(1, int(std::ceil(clip_->bottom())) - y)};
    }
    renderer_.Submit(d);
}

}  // namespace vh
