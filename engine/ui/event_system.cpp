/*
 * Turns the frame's pointer input into calls on interface handlers. A press finds the topmost
 * graphic under the pointer and, from there upwards, the nearest handler for presses and the
 * nearest for drags. Later moves and the release go to those two wherever the pointer is by then,
 * and the release forgets them.
 */
#include "engine/ui/event_system.hpp"

#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_walk.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vh {
namespace {

enum class Wants { Press, Drag };

// The nearest enabled handler on the graphic's object or above it.
Behaviour* HandlerAbove(Graphic* hit, Wants wants) {
    // A handler that does not want this kind of event is passed over, so a press and a drag can go
    // to different objects. A null `hit` gives nullptr, so a raycast's result can be passed
    // straight in.
    for (GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        for (const auto& c : o->components()) {
            auto* handler = dynamic_cast<PointerHandler*>(c.get());
            auto* behaviour = dynamic_cast<Behaviour*>(c.get());
            if (!handler || !behaviour || !behaviour->enabled()) continue;
            if (wants == Wants::Press ? handler->HandlesPress() : handler->HandlesDrag())
                return behaviour;
        }
    return nullptr;
}

// Not null for what HandlerAbove returned, since it made the same cast.
PointerHandler* AsHandler(Behaviour* b) {
    return dynamic_cast<PointerHandler*>(b);
}

bool Hits(Graphic& g, Vec2 p) {
    auto* rt = g.gameObject().GetComponent<RectTransform>();
    if (!rt) return false;
    if (auto clip = ClipRectOf(g.gameObject()); clip && !clip->Contains(p)) return false;
    UiRect local = rt->LocalRect();
    Vec2 scale = g.transform().LossyScale();
    // A scale of zero cannot be inverted. The point is tested in local space, so a rotated graphic
    // is hit by its own shape and not by its screen bounds.
    if (scale.x == 0 || scale.y == 0) return false;
    Vec3 q = g.transform().InverseTransformPoint(Vec3{p});
    return local.Contains(q.xy());
}

}  // namespace

Ref<EventSystem> EventSystem::current_;

void EventSystem::Awake() {
    current_ = this;
}

EventSystem& EventSystem::For(World& world) {
    // The current system may belong to another world, so it counts only if the worlds match.
    if (current_ && &current_->world() == &world) return *current_;
    if (auto* existing = world.FindComponent<EventSystem>()) return *existing;
    GameObject* go = world.CreateObject("EventSystem");
    world.DontDestroyOnLoad(*go);
    return *go->AddComponent<EventSystem>();
}

Graphic* EventSystem::RaycastTop(World& world, Vec2 p) {
    auto canvases = RootCanvasesInDrawOrder(world);
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        auto graphics = GraphicsInDrawOrder(**c);
        // Topmost first. Graphics that are not raycast targets let the pointer through to those
        // beneath.
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if ((*g)->raycastTarget && Hits(**g, p)) return *g;
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUi() {
    World* world = World::CurrentOrNull();
    // No interface has run in this world yet, so the pointer is over none.
    if (!world || !current_ || &current_->world() != world) return false;
    return current_->PointerOverUi();
}

bool EventSystem::PointerOverUi() {
    const Input& in = world().input;
    // A press that began on the interface stays its own while held, even after the pointer leaves
    // it. Otherwise one raycast serves the whole frame.
    if (pressOnUi_ && in.pointerHeld()) return true;
    if (overUiFrame_ != world().time.frameCount) {
        overUi_ = RaycastTop(world(), in.pointerPosition()) != nullptr;
        overUiFrame_ = world().time.frameCount;
    }
    return overUi_;
}

void EventSystem::ProcessFrame() {
    if (lastFrame_ == world().time.frameCount) return;
    lastFrame_ = world().time.frameCount;
    const Input& in = world().input;
    Vec2 p = in.pointerPosition();
    // This order lets a press and release within one frame still give down, up and click.
    if (in.pointerPressedThisFrame()) Press(p);
    if (in.pointerHeld() || in.pointerReleasedThisFrame()) Move(p);
    if (in.pointerReleasedThisFrame()) Release(p);
}

void EventSystem::Press(Vec2 p) {
    Graphic* hit = RaycastTop(world(), p);
    pressOnUi_ = hit != nullptr;
    pressed_.Reset(HandlerAbove(hit, Wants::Press));
    dragged_.Reset(HandlerAbove(hit, Wants::Drag));
    dragging_ = false;
    pressPosition_ = lastPosition_ = p;
    // A press elsewhere, or on nothing, deselects the previous handler.
    if (selected_ && selected_.get() != pressed_.get()) AsHandler(selected_.get())->OnDeselect();
    selected_ = pressed_;
    if (pressed_) AsHandler(pressed_.get())->OnPointerDown({p, {}, p});
}

void EventSystem::Move(Vec2 p) {
    if (!dragging_ && dragged_ && Vec2::Distance(p, pressPosition_) > kDragThreshold) {
        dragging_ = true;
        // The press became a drag: the button under it lets go without a click.
        if (pressed_ && pressed_.get() != dragged_.get())
            AsHandler(pressed_.get())->OnPointerUp({p, {}, pressPosition_});
        // With the press forgotten, Release cannot click it. A handler that takes both stays
        // pressed and gets its OnPointerUp at the release, but no click, as `dragging_` is set.
        if (pressed_.get() != dragged_.get()) pressed_.Reset();
        AsHandler(dragged_.get())->OnBeginDrag({p, p - pressPosition_, pressPosition_});
        // Makes the first OnDrag cover the whole way from the press: pressed at x 100 and now at
        // 130, it reports 30, not just this frame's step.
        lastPosition_ = pressPosition_;
    }
    if (dragging_ && dragged_ && p != lastPosition_)
        AsHandler(dragged_.get())->OnDrag({p, p - lastPosition_, pressPosition_});
    lastPosition_ = p;
}

void EventSystem::Release(Vec2 p) {
    PointerEvent e{p, {}, pressPosition_};
    if (dragging_ && dragged_) AsHandler(dragged_.get())->OnEndDrag(e);
    if (Behaviour* pressed = pressed_.get()) {
        AsHandler(pressed)->OnPointerUp(e);
        // A click needs the release to lead to the same handler, though it may be over another
        // graphic of it.
        if (!dragging_ && HandlerAbove(RaycastTop(world(), p), Wants::Press) == pressed)
            AsHandler(pressed)->OnPointerClick(e);
    }
    pressed_.Reset();
    dragged_.Reset();
    dragging_ = false;
    pressOnUi_ = false;
}

}  // namespace vh
