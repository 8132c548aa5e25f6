/*
 * Works out each element's screen rectangle from its anchors, pivot and size, climbing through the
 * parents to a root canvas or the bare screen. Rectangles are in pixels with y growing downwards,
 * while anchors and anchored positions count upwards in y. Asking for a layout also writes the
 * transform's local position, and a position that code changed in between is folded back into
 * anchoredPosition.
 */
#include "engine/ui/rect_transform.hpp"

#include <optional>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/grid_layout_group.hpp"

namespace vh {
namespace {

UiRect WholeScreen(const GameObject& object) {
    const Input& in = object.world().input;
    return {0, 0, float(in.screenWidth), float(in.screenHeight)};
}

// A root canvas covers the screen and sits at its centre.
UiRect PlaceCanvas(Canvas& canvas) {
    UiRect screen = canvas.ScreenRect();
    Vec3 at = canvas.transform().Position();
    Vec2 centre = screen.centre();
    if (at.x != centre.x || at.y != centre.y) canvas.transform().SetPosition(Vec3{centre, at.z});
    return screen;
}

// False for a canvas nested in another, which is then laid out like an ordinary element.
bool IsRootCanvas(const GameObject& object) {
    auto* canvas = object.GetComponent<Canvas>();
    return canvas && Canvas::RootOf(object) == canvas;
}

}  // namespace

UiLayout LayoutOf(const GameObject& object) {
    if (IsRootCanvas(object)) {
        UiRect screen = PlaceCanvas(*object.GetComponent<Canvas>());
        return {screen, screen.centre()};
    }
    if (auto* rt = object.GetComponent<RectTransform>()) return rt->Layout();
    Vec2 local = object.transform.localPosition.xy();
    if (!object.parent()) return {WholeScreen(object), local};
    UiLayout p = LayoutOf(*object.parent());
    // An object without a RectTransform hands on its parent's rectangle, shifted. The origin is
    // the point its children's local positions count from: a parent origin of (200, 100) and a
    // local (10, 0) give (210, 100).
    return {{p.rect.x + local.x, p.rect.y + local.y, p.rect.w, p.rect.h}, p.origin + local};
}

float RectTransform::CanvasScale() const {
    return scaleMemo_.Get([this] {
        auto* canvas = gameObject().GetComponentInParent<Canvas>();
        return canvas ? canvas->ScaleFactor() : 1.f;
    });
}

UiRect RectTransform::ScreenRect() {
    return Layout().rect;
}

UiLayout RectTransform::Layout() {
    // Within a pass nothing moves, so a second layout would write and return the same.
    return layoutMemo_.Get([this] { return ComputeLayout(); });
}

UiLayout RectTransform::ComputeLayout() {
    GameObject& self = gameObject();
    if (IsRootCanvas(self)) {
        UiRect screen = PlaceCanvas(*self.GetComponent<Canvas>());
        return {screen, screen.centre()};
    }
    GameObject* parent = self.parent();
    const float s = CanvasScale();
    UiLayout parentLayout = parent ? LayoutOf(*parent) : UiLayout{WholeScreen(self), {}};

    std::optional<UiRect> cell;
    if (parent)
        if (auto* grid = parent->GetComponent<GridLayoutGroup>(); grid && grid->enabled())
            cell = grid->CellRectOf(*this, parentLayout.rect);

    auto layout = [&]() -> UiRect {
        // A grid cell replaces the anchors, size and anchored position altogether.
        if (cell) return *cell;
        const UiRect& p = parentLayout.rect;
        // Example: in an 800 by 600 parent at (0, 0) with scale 2, anchors and pivot at 0.5, size
        // 100 by 50 and position (10, 20), the pivot lands on (420, 260) and the rectangle is
        // {320, 210, 200, 100}.
        float left = p.x + anchorMin.x * p.w, right = p.x + anchorMax.x * p.w;
        float bottom = p.bottom() - anchorMin.y * p.h, top = p.bottom() - anchorMax.y * p.h;
        float w = right - left + sizeDelta.x * s, h = bottom - top + sizeDelta.y * s;
        float px = Lerp(left, right, pivot.x) + anchoredPosition.x * s;
        float py = Lerp(bottom, top, pivot.y) - anchoredPosition.y * s;
        return {px - pivot.x * w, py - (1 - pivot.y) * h, w, h};
    };
    UiRect r = layout();
    auto pivotOf = [&](const UiRect& rect) {
        return Vec2{rect.x + pivot.x * rect.w, rect.y + (1 - pivot.y) * rect.h};
    };

    const Vec2 origin = parentLayout.origin;
    Vec2 desired = pivotOf(r) - origin;
    Vec3& local = transform().localPosition;
    // In a grid the cell decides, so moves made by code are overwritten; a scale of 0 would divide
    // by zero below.
    if (!cell && s > 0) {
        // Code moved the transform since the last layout (or placed it before the first):
        // keep the move by shifting the anchored position.
        Vec2 moved{};
        // Before the first layout a local position of exactly zero counts as not set, and the
        // anchors alone place the element.
        if (placed_)
            moved = local.xy() - writtenLocal_;
        else if (local.x != 0 || local.y != 0)
            moved = local.xy() - desired;
        if (moved.x != 0 || moved.y != 0) {
            // At scale 2 a move of (6, 4) pixels adds (3, -2) units, as y changes direction.
            anchoredPosition += Vec2{moved.x / s, -moved.y / s};
            r = layout();
            desired = pivotOf(r) - origin;
        }
    }
    local.x = desired.x;
    local.y = desired.y;
    // The next layout measures moves against this value, so changing only the anchors or
    // anchoredPosition is not mistaken for a move.
    writtenLocal_ = desired;
    placed_ = true;
    return {r, pivotOf(r)};
}

Vec2 RectTransform::Size() {
    UiRect r = ScreenRect();
    float s = CanvasScale();
    return s > 0 ? Vec2{r.w / s, r.h / s} : Vec2{};
}

// Measured from the pivot, ready to go through the transform: 200 by 100 with a centred pivot
// gives {-100, -50, 200, 100}.
UiRect RectTransform::LocalRect() {
    UiRect r = ScreenRect();
    return {-pivot.x * r.w, -(1 - pivot.y) * r.h, r.w, r.h};
}

void RectTransform::Reflect(Reflector& r) {
    r.Field("anchorMin", anchorMin);
    r.Field("anchorMax", anchorMax);
    r.Field("pivot", pivot);
    r.Field("anchoredPosition", anchoredPosition);
    r.Field("sizeDelta", sizeDelta);
}

}  // namespace vh
