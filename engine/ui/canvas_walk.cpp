/*
 * Flattens the scene trees into the lists that drawing needs, first the enabled outermost
 * canvases, then the enabled graphics under one of them, and works out which screen area an
 * element covers or may show in. The lists hold plain pointers into the live scene, so they are
 * good only until an object or component in them is destroyed. Clipping rests on the bounds
 * calculation: each scroll list's rectangle goes through its transform before it is intersected.
 */
#include "engine/ui/canvas_walk.hpp"

#include <algorithm>
#include <functional>

#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace vh {

std::vector<Canvas*> RootCanvasesInDrawOrder(World& world) {
    std::vector<Canvas*> all;
    world.ForEachLoadedScene([&](Scene& scene) {
        for (const auto& root : scene.roots()) root->GetComponentsInChildren(all);
    });
    // A nested canvas is dropped because the walk from its root already reaches its graphics;
    // kept, they would be listed twice.
    std::erase_if(all,
                  [](Canvas* c) { return !c->enabled() || Canvas::RootOf(c->gameObject()) != c; });
    std::stable_sort(all.begin(), all.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->CreationSequence() < b->CreationSequence();
    });
    return all;
}

std::vector<Graphic*> GraphicsInDrawOrder(Canvas& canvas) {
    std::vector<Graphic*> out;
    std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
        // An inactive object hides its whole subtree, whereas a disabled graphic hides only itself
        // and its children are still visited.
        if (!o.activeInHierarchy()) return;
        for (const auto& c : o.components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back(g);
        for (const auto& child : o.children()) visit(*child);
    };
    visit(canvas.gameObject());
    return out;
}

UiRect DrawnBounds(const Transform& t, const UiRect& local) {
    // Rotation or a negative scale can make any corner the outermost, so all four are transformed.
    Vec2 corners[4] = {{local.x, local.y},
                       {local.right(), local.y},
                       {local.x, local.bottom()},
                       {local.right(), local.bottom()}};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 c : corners) {
        Vec3 p = t.TransformPoint(Vec3{c});
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::optional<UiRect> ClipRectOf(const GameObject& object) {
    std::optional<UiRect> clip;
    // The walk starts at the parent, so a scroll list never clips graphics on its own object. No
    // value means unclipped, which differs from an empty intersection.
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        auto* scroll = o->GetComponent<ScrollRect>();
        if (!scroll || !scroll->enabled()) continue;
        auto* rt = o->GetComponent<RectTransform>();
        if (!rt) continue;
        UiRect viewport = DrawnBounds(o->transform, rt->LocalRect());
        clip = clip ? clip->Intersect(viewport) : viewport;
    }
    return clip;
}

}  // namespace vh
