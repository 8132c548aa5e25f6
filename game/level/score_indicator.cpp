/*
 * Places a score label on the screen over its moving target each frame, holding it inside the
 * camera's view when the target leaves it.
 */
#include "game/level/score_indicator.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "game/camera/camera_movement.hpp"
#include "game/level/level_manager.hpp"

namespace vh {
namespace {
constexpr Vec2 kInset{2.1f, 1};
}

Camera* ScoreIndicator::LevelCamera() {
    LevelManager* level = LevelManager::Current();
    return level ? level->cam.get() : nullptr;
}

// With the camera at (0, 0) and half extents (8, 5), x stays within 5.9 and y within 4 of the
// centre, so (10, -7) becomes (5.9, -4). The half extents must exceed kInset, or the limits would
// cross.
Vec2 ScoreIndicator::HeldInView(Vec2 at, Vec2 camera, Vec2 half) {
    return {Clamp(at.x, camera.x - half.x + kInset.x, camera.x + half.x - kInset.x),
            Clamp(at.y, camera.y - half.y + kInset.y, camera.y + half.y - kInset.y)};
}

void ScoreIndicator::Start() {
    CopyCameraBounds();
}

// Prefers the bounds kept by CameraMovement, then the camera's current view, then zero.
void ScoreIndicator::CopyCameraBounds() {
    Camera* camera = LevelCamera();
    auto* movement = camera ? camera->gameObject().GetComponent<CameraMovement>() : nullptr;
    camBounds = movement ? movement->cameraBounds : camera ? camera->ViewHalfExtents() : Vec2{};
    const Input& in = world().input;
    copiedFor_ = {float(in.screenWidth), float(in.screenHeight)};
}

void ScoreIndicator::Update() {
    Camera* camera = LevelCamera();
    // Once the target is gone the label stays where it was last placed.
    if (!target || !camera) return;
    // A zoom keeps the bounds; a new screen shape gives the view other ones.
    const Input& in = world().input;
    if (copiedFor_ != Vec2{float(in.screenWidth), float(in.screenHeight)}) CopyCameraBounds();
    Vec2 shown = HeldInView(target->transform.Position().xy(), camera->transform().Position().xy(),
                            camBounds);
    transform().SetPosition(Vec3{camera->WorldToScreen(Vec3{shown, 0}).xy(), 0});
}

void ScoreIndicator::Reflect(Reflector& r) {
    r.Field("target", target);
}

}  // namespace vh
