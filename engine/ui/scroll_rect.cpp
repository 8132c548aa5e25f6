/*
 * Slides a content rectangle under a viewport and holds it to the offsets that leave no gap.
 * Dragging, gliding and direct positioning all pass through ScrollBy, which shifts
 * anchoredPosition and then lets KeepInLimits take back any overshoot. Limits are measured afresh
 * from the current screen rectangles, as offsets from where the content is now, so no scroll
 * position is stored. OnDrag builds up the velocity that LateUpdate spends after release.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vh {

ScrollRect::Limits ScrollRect::MoveLimits() {
    auto* viewportRt = gameObject().GetComponent<RectTransform>();
    if (!content || !viewportRt) return {};
    UiRect v = viewportRt->ScreenRect();
    UiRect c = content->ScreenRect();
    // Offsets that bring the content edges to the viewport edges; a smaller content
    // pins its left/top edge.
    auto axis = [](float vStart, float vSize, float cStart, float cSize, float& lo, float& hi) {
        float alignStart = vStart - cStart;                    // start edges together
        float alignEnd = (vStart + vSize) - (cStart + cSize);  // end edges together
        if (cSize <= vSize)
            lo = hi = alignStart;
        else {
            // A viewport at 0 sized 100 over content at -30 sized 300 gives lo = 100 - 270 = -170
            // and hi = 0 + 30 = 30. Content larger than the viewport makes lo the smaller one, as
            // std::clamp needs.
            lo = alignEnd;
            hi = alignStart;
        }
    };
    Limits l;
    axis(v.x, v.w, c.x, c.w, l.min.x, l.max.x);
    axis(v.y, v.h, c.y, c.h, l.min.y, l.max.y);
    // A locked axis gets an empty range at 0, so KeepInLimits leaves it where it is.
    if (!horizontal) l.min.x = l.max.x = 0;
    if (!vertical) l.min.y = l.max.y = 0;
    return l;
}

void ScrollRect::ScrollBy(Vec2 pixels) {
    if (!content) return;
    if (!horizontal) pixels.x = 0;
    if (!vertical) pixels.y = 0;
    float s = content->CanvasScale();
    if (s <= 0) return;
    // Pixels become canvas units, and y flips because the screen counts down and anchoredPosition
    // up: at scale 2, {10, 20} adds {5, -10}.
    content->anchoredPosition += Vec2{pixels.x / s, -pixels.y / s};
    KeepInLimits();
}

void ScrollRect::KeepInLimits() {
    Limits l = MoveLimits();
    // Offset 0 is the present place. A range of -170..30 contains it and needs no fix; -190..-10
    // gives -10, which closes a 10 pixel gap at the start edge.
    Vec2 fix{std::clamp(0.f, l.min.x, l.max.x), std::clamp(0.f, l.min.y, l.max.y)};
    // Missing content ends here too, since its limits are all zero, before content is dereferenced
    // below.
    if (fix.x == 0 && fix.y == 0) return;
    float s = content->CanvasScale();
    content->anchoredPosition += Vec2{fix.x / s, -fix.y / s};
    // Stopped by an edge.
    if (fix.x != 0) velocity_.x = 0;
    if (fix.y != 0) velocity_.y = 0;
}

Vec2 ScrollRect::NormalizedPosition() {
    Limits l = MoveLimits();
    // Offset 0 is where the content is now; the range runs from min (end shown) to max.
    auto norm = [](float lo, float hi) { return hi - lo > 0.5f ? hi / (hi - lo) : 0.f; };
    float x = horizontal ? norm(l.min.x, l.max.x) : 0;
    // A range of -170..30 gives 30 / 200 = 0.15 from the start edge, so y reads 0.85. Content that
    // cannot scroll reads as y 1, the top.
    float y = vertical ? 1 - norm(l.min.y, l.max.y) : 1;
    return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    Limits l = MoveLimits();
    // The inverse of NormalizedPosition: x 0 picks the max offset, y 0 the min one. For -170..30,
    // x 0.15 gives 30 - 0.15 * 200 = 0, no move.
    Vec2 target{Lerp(l.max.x, l.min.x, vh::Clamp(p.x, 0, 1)),
                Lerp(l.min.y, l.max.y, vh::Clamp(p.y, 0, 1))};
    velocity_ = {};
    ScrollBy(target);
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    ScrollBy(e.delta);
    float dt = float(world().time.unscaledDeltaTime);
    if (dt > 0) {
        // Smoothed, so one jittery frame does not decide the glide.
        Vec2 now{horizontal ? e.delta.x / dt : 0, vertical ? e.delta.y / dt : 0};
        // From rest, a steady 1000 pixels per second reads 500, 750, then 875.
        velocity_ = velocity_ * 0.5f + now * 0.5f;
    }
    lastDragFrame_ = world().time.frameCount;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = float(world().time.unscaledDeltaTime);
    if (dragging_) {
        // Held still: no glide on release.
        if (lastDragFrame_ != world().time.frameCount) velocity_ = {};
        return;
    }
    if (!inertia || dt <= 0) {
        velocity_ = {};
        // Limits are checked even at rest, because the content or viewport may have changed size.
        KeepInLimits();
        return;
    }
    if (velocity_.SqrLength() > 1) {
        // The power makes the slowing independent of frame rate: at 0.135, two half-second steps
        // of about 0.367 leave the same share as one full second.
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
        ScrollBy(velocity_ * dt);
    } else {
        velocity_ = {};
        KeepInLimits();
    }
}

void ScrollRect::Reflect(Reflector& r) {
    r.Field("content", content);
    r.Field("horizontal", horizontal);
    r.Field("vertical", vertical);
    r.Field("inertia", inertia);
    r.Field("decelerationRate", decelerationRate);
}

}  // namespace vh
