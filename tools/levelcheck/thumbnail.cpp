/*
 * Draws a level's layout into a PNG from inside a copy of the process. The just-loaded level is
 * measured first, which gives the picture's width and the camera's size. Then the level is loaded
 * again at that screen shape, the camera is placed over the layout's centre, the interface is
 * hidden and one frame without elapsed time is saved. An empty error text means success all the
 * way up.
 */
#include "tools/levelcheck/thumbnail.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/scene.hpp"
#include "engine/window/front_end.hpp"
#include "game/camera/camera_movement.hpp"
#include "game/level/level_manager.hpp"
#include "tools/levelcheck/camera_framing.hpp"
#include "tools/levelcheck/level_session.hpp"
#include "tools/levelcheck/process_copies.hpp"

namespace vh {
namespace {
constexpr float kMargin = 0.5f;  // world units around the layout

void Grow(Bounds& b, const Bounds& more) {
    b.min = {std::min(b.min.x, more.min.x), std::min(b.min.y, more.min.y)};
    b.max = {std::max(b.max.x, more.max.x), std::max(b.max.y, more.max.y)};
}

// Ground runs far past the play area; only what stands on it widens the picture.
Bounds LayoutOf(const LevelManager& lm, const CameraFraming& f) {
    Bounds layout = f.home;
    // The swipe limits are positions of the camera's centre, so half a view is added on either
    // side to reach what the player sees there.
    if (f.canSwipe) {
        Grow(layout, {{f.swipeMinX - f.halfView.x, f.home.min.y},
                      {f.swipeMaxX + f.halfView.x, f.home.max.y}});
    }
    const int spear = Layers::FromName("Spear");
    for (const auto& root : lm.gameObject().scene()->roots()) {
        std::vector<Collider*> colliders;
        root->GetComponentsInChildren(colliders);
        for (const Collider* c : colliders)
            if (c->InWorld() && c->gameObject().tag != "Ground" && c->gameObject().layer != spear)
                Grow(layout, c->bounds());
    }
    return {layout.min - Vec2{kMargin, kMargin}, layout.max + Vec2{kMargin, kMargin}};
}

// Gives null when the level, its camera or the component is absent, so callers can test all three
// at once.
CameraMovement* MovementOf(const LevelManager* lm) {
    return lm && lm->cam ? lm->cam->gameObject().GetComponent<CameraMovement>() : nullptr;
}

std::string Draw(LevelSession& session, const std::string& file, ThumbnailSize size) {
    const LevelManager* lm = session.level();
    if (!MovementOf(lm)) return "the level camera has no CameraMovement";
    // The layout is measured from collider bounds, so physics is synced before they are read.
    if (PhysicsWorld* physics = PhysicsWorld::Of(session.world())) physics->Sync();
    const Bounds layout = LayoutOf(*lm, FramingOf(*MovementOf(lm)));
    // Kept by value, because the level is loaded again by this name and lm is fetched afresh
    // afterwards.
    const std::string scene = lm->gameObject().scene()->name();

    const Vec2 extent = layout.size();
    // A layout 39.45 by 11 units at height 300 gives 1076 pixels. One of 110 by 11 at height 450
    // would need 4500 and is capped at 2400; the view must then be 110 * 450 / 2400 = 20.625 units
    // high to hold the full width, so halfHeight is about 10.3 instead of 5.5.
    const int width =
        std::clamp(int(std::lround(size.height * extent.x / extent.y)), 1, size.maxWidth);
    // The picture holds the layout's height, or its width when that was capped.
    const float halfHeight = std::max(extent.y, extent.x * float(size.height) / float(width)) / 2;

    // Loaded again for the picture's shape, so that the scenery fills it.
    session.SetScreen(width, size.height);
    session.RemoveNullRenderer();
    World& world = session.world();
    auto frontEnd = CreateFrontEnd(
        world, {.headless = true, .offscreen = true, .width = width, .height = size.height});
    if (!session.Load(scene)) return "the level does not load again";
    frontEnd->Present(world);  // the load's own frame, interface and all, is done with
    lm = session.level();
    CameraMovement* movement = MovementOf(lm);
    // Left enabled, it could move the camera again during the frame below.
    movement->SetEnabled(false);
    Camera& camera = *lm->cam;
    camera.orthographicSize = halfHeight;
    // Only x and y move to the layout's centre; the camera keeps its depth.
    camera.transform().SetPosition(Vec3{layout.center(), camera.transform().Position().z});
    for (GameObject* ui : {lm->gameplayUI.get(), lm->scoreUI.get()})
        if (ui) ui->SetActive(false);
    // No time passes: the picture is the level as loaded.
    world.Frame(0);
    frontEnd->Present(world);
    if (!frontEnd->SaveScreenshot(file)) return "the picture could not be written to " + file;
    return {};
}
}  // namespace

bool WriteThumbnail(LevelSession& session, const std::string& file, ThumbnailSize size,
                    std::string& error) {
    // Draw changes the screen size, the renderer and the loaded level, none of which may reach the
    // caller's session. The copy writes the picture itself, and only the error text comes back.
    CopyResult copy = RunInCopy([&] { return Draw(session, file, size); }, kCopySecondsLimit);
    error = copy.ok ? copy.output : "its copy " + copy.error;
    return error.empty();
}

}  // namespace vh
