/*
 * Turns the enemies outside the camera's view into arrows along the screen's edge, once a frame in
 * LateUpdate. The screen point of a living enemy goes through PlaceEdgeMarker, the resulting
 * places are pushed apart by SpreadAlongEdges, and the n-th place then takes the n-th marker of a
 * pool that Marker grows. Markers left over are switched off, not destroyed. The work is done in
 * screen pixels and converted to interface units only when a marker is positioned.
 */
#include "game/level/enemy_markers.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/gameplay/enemy.hpp"

namespace vh {

std::optional<EdgeMarkerPlace> PlaceEdgeMarker(Vec2 target, Vec2 size, float inset) {
    if (target.x >= 0 && target.x <= size.x && target.y >= 0 && target.y <= size.y)
        return std::nullopt;
    const Vec2 middle{size.x / 2, size.y / 2};
    const Vec2 d{target.x - middle.x, target.y - middle.y};
    // An inset larger than half the screen gives 0, which holds the marker on the middle instead
    // of throwing it to the opposite side.
    const float halfW = std::max(middle.x - inset, 0.f);
    const float halfH = std::max(middle.y - inset, 0.f);
    // The tighter of the two edges decides how far along d the marker stands. On a 1000 by 500
    // screen with inset 50, a target at (1500, 250) gives d = (1000, 0) and t = 450 / 1000, so the
    // marker lands at (950, 250).
    float t = 1;
    if (std::abs(d.x) > 0) t = std::min(t, halfW / std::abs(d.x));
    if (std::abs(d.y) > 0) t = std::min(t, halfH / std::abs(d.y));
    EdgeMarkerPlace place;
    place.position = {middle.x + d.x * t, middle.y + d.y * t};
    // Screen y runs down, so d.y is negated: a target straight above the middle gives 90.
    place.angle = std::atan2(-d.y, d.x) * 180 / std::numbers::pi_v<float>;
    return place;
}

void SpreadAlongEdges(std::vector<EdgeMarkerPlace>& places, Vec2 size, float inset, float gap) {
    for (size_t i = 0; i < places.size(); ++i) {
        Vec2& p = places[i].position;
        // Left and right edges run down, the top and bottom ones across.
        const bool side = std::abs(p.x - inset) < 0.5f || std::abs(p.x - (size.x - inset)) < 0.5f;
        // A reference into the place itself, so changing it slides the marker along its edge and
        // leaves the other coordinate alone.
        float& along = side ? p.y : p.x;
        const float low = inset;
        const float high = std::max(inset, (side ? size.y : size.x) - inset);
        // Each move clears one earlier marker, in one direction, turned once at the edge's end.
        float direction = 0;
        for (size_t tries = 0; tries <= 2 * i; ++tries) {
            const EdgeMarkerPlace* hit = nullptr;
            // Half a pixel of slack: a marker just moved a gap away does not hit again.
            const float near = gap - 0.5f;
            for (size_t j = 0; j < i && !hit; ++j) {
                const Vec2 q = places[j].position;
                // Both axes must be close, so markers on two different edges that meet in a corner
                // also count as overlapping.
                if (std::abs(p.x - q.x) < near && std::abs(p.y - q.y) < near) hit = &places[j];
            }
            if (!hit) break;
            const float other = side ? hit->position.y : hit->position.x;
            if (direction == 0) direction = along >= other ? 1.f : -1.f;
            // With gap 100, a marker at 340 that hits one at 300 moves to 400. If the hit is at
            // 900 and high is 950, 1000 is too far, so it turns and goes to 800.
            float moved = other + direction * gap;
            if (moved < low || moved > high) {
                direction = -direction;
                moved = other + direction * gap;
            }
            along = std::clamp(moved, low, high);
        }
    }
}

GameObject* EnemyMarkers::Marker(size_t index) {
    while (markers_.size() <= index) {
        GameObject* made = Instantiate(markerPrefab, &gameObject());
        if (!made) return nullptr;
        markers_.emplace_back(made);
    }
    return markers_[index].get();
}

bool EnemyMarkers::ScreensUp() const {
    const Canvas* canvas = Canvas::RootOf(gameObject());
    if (!canvas) return false;
    for (const char* screen : {"Pause", "Finish"}) {
        const GameObject* o = canvas->gameObject().Find(screen);
        if (o && o->activeInHierarchy()) return true;
    }
    return false;
}

void EnemyMarkers::LateUpdate() {
    // Destroyed markers must go first, because the loops below index the pool and use its entries
    // without a check.
    std::erase_if(markers_, [](const Ref<GameObject>& m) { return !m; });
    size_t shown = 0;
    const Camera* camera = Camera::Main();
    const Canvas* canvas = Canvas::RootOf(gameObject());
    if (camera && canvas && !ScreensUp()) {
        const UiRect screen = canvas->ScreenRect();
        const float scale = canvas->ScaleFactor();
        const float inset = (markerSize / 2 + edgeMargin) * scale;
        std::vector<GameObject*> enemies = world().FindAllWithTag("Enemy");
        for (GameObject* boss : world().FindAllWithTag("Boss")) enemies.push_back(boss);
        std::vector<EdgeMarkerPlace> places;
        for (GameObject* enemy : enemies) {
            const auto* e = enemy->GetComponent<Enemy>();
            if (!e || e->killed) continue;
            const Vec3 at = camera->WorldToScreen(enemy->transform.Position());
            if (auto place = PlaceEdgeMarker({at.x, at.y}, {screen.w, screen.h}, inset))
                places.push_back(*place);
        }
        SpreadAlongEdges(places, {screen.w, screen.h}, inset, markerSize * scale);
        for (const EdgeMarkerPlace* place = places.data(); place != places.data() + places.size();
             ++place) {
            GameObject* marker = Marker(shown);
            // Without a marker the remaining places are dropped; shown still counts just the
            // markers that were placed.
            if (!marker) break;
            ++shown;
            marker->SetActive(true);
            // Pixels from the top left, y down, become units from the middle, y up: at scale 2 on
            // a 1920 by 1080 screen, (1860, 540) becomes (450, 0).
            if (auto* rect = marker->GetComponent<RectTransform>())
                rect->anchoredPosition = {(place->position.x - screen.w / 2) / scale,
                                          (screen.h / 2 - place->position.y) / scale};
            if (GameObject* arrow = marker->Find("Arrow"))
                arrow->transform.localRotation = place->angle;
        }
    }
    // When a screen is up or the camera is missing, shown is still 0 and this hides the whole
    // pool.
    for (size_t i = shown; i < markers_.size(); ++i) markers_[i]->SetActive(false);
    shownCount_ = int(shown);
}

int EnemyMarkers::ShownCount() const {
    return shownCount_;
}

void EnemyMarkers::Reflect(Reflector& r) {
    r.Field("markerPrefab", markerPrefab);
    r.Field("markerSize", markerSize);
    r.Field("edgeMargin", edgeMargin);
}

}  // namespace vh
