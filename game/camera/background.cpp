#include "game/camera/background.hpp"

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "game/camera/camera_movement.hpp"
#include "game/level/level_manager.hpp"

namespace vh {
namespace {
constexpr float kPixelsPerUnit = 100;

// Width of the object's sprite in world units at scale 1, or 0 when it cannot be known.
float SpriteWidth(const GameObject& object, World& world) {
    auto* sprite = object.GetComponent<SpriteRenderer>();
    Renderer* renderer = world.GetSystem<Renderer>();
    if (!sprite || sprite->sprite.assetName.empty() || !renderer) return 0;
    return renderer->FindSprite(sprite->sprite.assetName).width / kPixelsPerUnit;
}
}  // namespace

void BackgroundLayer::Reflect(Reflector& r) {
    r.Field("backgroudLayer", backgroudLayer);
    r.Field("parallaxSpeed", parallaxSpeed);
    r.Field("moveSpeed", moveSpeed);
    r.Field("minMaxPos", minMaxPos);
    r.Field("startPos", startPos);
}

Camera* Background::LevelCamera() const {
    LevelManager* level = LevelManager::Current();
    return level ? level->cam.get() : nullptr;
}

void Background::Start() {
    Camera* camera = LevelCamera();
    if (!camera) {
        Log::Warning("Background: the level has no camera; the scenery stands still");
        return;
    }
    auto* movement = camera->gameObject().GetComponent<CameraMovement>();
    defaultCamSize = movement ? movement->defaultSize : camera->orthographicSize;
    camStartPos = camera->transform().Position();
    staticBackground = camera->gameObject().Find("StaticBackground");
    if (!staticBackground) {
        Log::Warning("Background: the camera has no child \"StaticBackground\"");
        return;
    }
    const float width = SpriteWidth(*staticBackground, world());
    if (width <= 0) {
        Log::Warning("Background: \"StaticBackground\" has no sprite to size");
        staticBackground = nullptr;
        return;
    }
    const Input& in = world().input;
    defaultBgSize = {defaultCamSize * 2 / float(in.screenHeight) * float(in.screenWidth) / width,
                     1};
    ScaleBackdrop(*camera);
}

void Background::ScaleBackdrop(const Camera& camera) {
    if (!staticBackground || defaultCamSize <= 0) return;
    const float zoom = camera.orthographicSize / defaultCamSize;
    staticBackground->transform.localScale = defaultBgSize * zoom;
}

void Background::LateUpdate() {
    Camera* camera = LevelCamera();
    if (!camera) return;
    ScaleBackdrop(*camera);
    const Vec3 travel = camStartPos - camera->transform().Position();
    for (BackgroundLayer& layer : backgroundLayers) {
        if (!layer.backgroudLayer) continue;
        // Outside its limits a drifting layer turns every frame, so it only jitters.
        if (layer.moveSpeed != 0 &&
            (layer.startPos.x < layer.minMaxPos.x || layer.startPos.x > layer.minMaxPos.y))
            layer.moveSpeed = -layer.moveSpeed;
        if (layer.startPos == Vec3{}) layer.startPos = layer.backgroudLayer->transform.Position();
        layer.startPos.x += layer.moveSpeed;
        layer.backgroudLayer->transform.SetPosition(layer.startPos + travel * layer.parallaxSpeed);
    }
}

void Background::Reflect(Reflector& r) {
    r.Field("backgroundLayers", backgroundLayers);
    r.Field("camStartPos", camStartPos);
    r.Field("staticBackground", staticBackground);
    r.Field("defaultCamSize", defaultCamSize);
    r.Field("defaultBgSize", defaultBgSize);
}

}  // namespace vh
