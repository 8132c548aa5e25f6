/*
 * Checks, one screen shape at a time, that each watched enemy can be seen whole through the level
 * camera. CheckFraming runs FrameOne in a process copy per shape and reads back JSON text, holding
 * either an error or a list of messages. FrameOne loads the level at that screen size, takes the
 * camera's framing and tests the boxes from PlacesOf with InSomeView. A shape passes when its list
 * is empty, and the report passes when every shape does.
 */
#include "tools/levelcheck/framing_check.hpp"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "game/camera/camera_movement.hpp"
#include "game/gameplay/enemy.hpp"
#include "game/gameplay/platform.hpp"
#include "game/level/level_manager.hpp"
#include "tools/levelcheck/camera_framing.hpp"
#include "tools/levelcheck/level_session.hpp"
#include "tools/levelcheck/level_watch.hpp"
#include "tools/levelcheck/process_copies.hpp"

namespace vh {
namespace {
using nlohmann::json;

Bounds Union(const Bounds& a, const Bounds& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

bool Inside(const Bounds& inner, const Bounds& outer) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

// The enemy's figure: its colliders and its children's (hit areas, armor).
Bounds FigureOf(const GameObject& enemy) {
    const Vec2 at = enemy.transform.Position().xy();
    // Starts as a point at the enemy's position, so an enemy with no collider in the world still
    // gives a box, of zero size.
    Bounds figure{at, at};
    std::vector<Collider*> colliders;
    enemy.GetComponentsInChildren(colliders);
    for (const Collider* c : colliders)
        if (c->InWorld()) figure = Union(figure, c->bounds());
    return figure;
}

// Where the enemy can be: shifted along every point of the platform it stands on.
std::vector<Bounds> PlacesOf(const GameObject& enemy) {
    const Bounds figure = FigureOf(enemy);
    std::vector<Bounds> places{figure};
    const GameObject* holder = enemy.parent();
    const Platform* platform = holder ? holder->GetComponentInParent<Platform>() : nullptr;
    if (!platform) return places;
    const Vec2 now = platform->transform().Position().xy();
    std::vector<Vec2> route = platform->positions;
    route.insert(route.end(), platform->phase2Positions.begin(), platform->phase2Positions.end());
    // The figure rides along with the platform: with now (2, 0) and p (5, 1), a figure at x 1..3
    // gives x 4..6, and both y edges rise by 1.
    for (Vec2 p : route) places.push_back({figure.min + (p - now), figure.max + (p - now)});
    return places;
}

bool InSomeView(const Bounds& b, const CameraFraming& f) {
    if (Inside(b, f.home)) return true;
    // A swipe moves the camera in x alone, so a figure sticking out above or below the home view
    // fails at any swipe position.
    if (!f.canSwipe || b.min.y < f.home.min.y || b.max.y > f.home.max.y) return false;
    // Some camera x in the swipe's range has the whole figure in view.
    const float lowest = std::max(b.max.x - f.halfView.x, f.swipeMinX);
    // With a half width of 8, a swipe range of 0..5 and a figure at x 9..11, lowest is 3 and
    // highest is 5, so camera x 3 to 5 shows it whole. A figure wider than the view makes lowest
    // exceed highest and fails.
    const float highest = std::min(b.min.x + f.halfView.x, f.swipeMaxX);
    return lowest <= highest;
}

std::string Box(const Bounds& b) {
    char text[96];
    std::snprintf(text, sizeof text, "x %.2f..%.2f, y %.2f..%.2f", b.min.x, b.max.x, b.min.y,
                  b.max.y);
    return text;
}

std::string Reach(const CameraFraming& f) {
    if (!f.canSwipe) return "home view " + Box(f.home) + ", no swipe";
    const Bounds reach{{std::min(f.home.min.x, f.swipeMinX - f.halfView.x), f.home.min.y},
                       {std::max(f.home.max.x, f.swipeMaxX + f.halfView.x), f.home.max.y}};
    return "home view " + Box(f.home) + ", swipe reaches " + Box(reach);
}

std::string FrameOne(LevelSession& session, const std::string& scene, const ScreenShape& shape) {
    // Set before the load, because FramingOf works from the screen the level was loaded on.
    session.SetScreen(shape.width, shape.height);
    if (!session.Load(scene)) return json{{"error", "the level does not load"}}.dump();
    const LevelManager* lm = session.level();
    const CameraMovement* camera =
        lm->cam ? lm->cam->gameObject().GetComponent<CameraMovement>() : nullptr;
    if (!camera) return json{{"error", "the level camera has no CameraMovement"}}.dump();
    if (PhysicsWorld* physics = PhysicsWorld::Of(session.world())) physics->Sync();
    const CameraFraming f = FramingOf(*camera);
    json out = json::array();
    const LevelWatch watch(*lm);
    for (const LevelWatch::Watched& w : watch.enemies()) {
        if (!w.enemy) continue;
        for (const Bounds& place : PlacesOf(w.enemy->gameObject()))
            if (!InSomeView(place, f)) {
                out.push_back(w.name + " at " + Box(place) + " is out of view (" + Reach(f) + ")");
                // One message per enemy is enough: the first place out of view ends its route.
                break;
            }
    }
    return json{{"outOfView", out}}.dump();
}
}  // namespace

const std::vector<ScreenShape>& CheckedScreens() {
    static const std::vector<ScreenShape> screens{
        {"16:9", 1280, 720}, {"19.5:9", 1560, 720}, {"4:3", 960, 720}};
    return screens;
}

FramingReport CheckFraming(LevelSession& session, const std::string& scene,
                           const std::vector<ScreenShape>& screens) {
    FramingReport report;
    report.ok = true;
    for (const ScreenShape& shape : screens) {
        ShapeFraming s{shape.name, false, {}};
        CopyResult copy =
            RunInCopy([&] { return FrameOne(session, scene, shape); }, kCopySecondsLimit);
        json j = copy.ok ? json::parse(copy.output) : json{{"error", "its copy " + copy.error}};
        // An error goes into the same list as the enemies, so a level that does not load or a copy
        // that fails also makes the shape fail.
        if (j.contains("error"))
            s.outOfView.push_back(j["error"].get<std::string>());
        else
            s.outOfView = j.at("outOfView").get<std::vector<std::string>>();
        s.ok = s.outOfView.empty();
        report.ok = report.ok && s.ok;
        report.screens.push_back(std::move(s));
    }
    return report;
}

}  // namespace vh
