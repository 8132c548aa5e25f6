/*
 * Fits the backdrop sprite to the view and shifts the parallax layers with the camera's travel.
 * Start finds the camera and the backdrop and measures the sprite; LateUpdate then refits after a
 * change of screen size, rescales the backdrop for the current zoom and places each layer.
 * FitToScreen has to run before ScaleBackdrop, because it sets the default size and scale that
 * ScaleBackdrop works from.
 */
#include "game/camera/background.hpp"

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "game/camera/camera_movement.hpp"
#include "game/level/level_manager.hpp"
#include "game/level/scene_search.hpp"

namespace vh {
namespace {
constexpr float kPixelsPerUnit = 100;

// Size of the object's sprite in world units at scale 1, or zero when it cannot be known.
Vec2 SpriteSize(const GameObject& object, World& world) {
    auto* sprite = object.GetComponent<SpriteRenderer>();
    Renderer* renderer = world.GetSystem<Renderer>();
    if (!sprite || sprite->sprite.assetName.empty() || !renderer) return {};
    const SpriteTexture texture = renderer->FindSprite(sprite->sprite.assetName);
    // A texture 1920 pixels wide comes out as 19.2 world units.
    return Vec2{float(texture.width), float(texture.height)} / kPixelsPerUnit;
}

CameraMovement* MovementOf(const Camera& camera) {
    return camera.gameObject().GetComponent<CameraMovement>();
}
}  // namespace

void BackgroundLayer::Reflect(Reflector& r) {
    r.Field("backgroudLayer", backgroudLayer);
    r.Field("parallaxSpeed", parallaxSpeed);
    r.Field("moveSpeed", moveSpeed);
    r.Field("minMaxPos", minMaxPos);
    r.Field("startPos", startPos);
}

// Looked up anew on each call and possibly null, so callers have to check. Inside a level its
// `cam` is the answer even when unset; the tag search is not tried then.
Camera* Background::LevelCamera() const {
    // Outside a level (the workshop's field) the main camera of its own scene.
    if (LevelManager* level = LevelManager::Current()) return level->cam.get();
    auto cameras = FindAllWithTagInScene(gameObject().scene(), "MainCamera");
    return cameras.empty() ? nullptr : cameras.front()->GetComponent<Camera>();
}

void Background::Start() {
    Camera* camera = LevelCamera();
    if (!camera) {
        Log::Warning("Background: the level has no camera; the scenery stands still");
        return;
    }
    // The layers are measured from here, so CameraMovement must have placed the camera already,
    // which it does in its Awake.
    camStartPos = camera->transform().Position();
    staticBackground = camera->gameObject().Find("StaticBackground");
    if (!staticBackground) {
        Log::Warning("Background: the camera has no child \"StaticBackground\"");
    } else {
        auto* backdrop = staticBackground->GetComponent<SpriteRenderer>();
        if (backdrop && !sky.assetName.empty()) backdrop->sprite = sky;
        // Measured after the sky is hung, so that the size belongs to the sprite in use.
        backdropSize_ = SpriteSize(*staticBackground, world());
        if (backdropSize_.x <= 0 || backdropSize_.y <= 0) {
            Log::Warning("Background: \"StaticBackground\" has no sprite to size");
            // Dropping the reference switches off all later fitting, which would otherwise divide
            // by a zero size.
            staticBackground = nullptr;
        }
    }
    FitToScreen(*camera);
    ScaleBackdrop(*camera);
}

void Background::FitToScreen(const Camera& camera) {
    const Input& in = world().input;
    if (in.screenWidth == fittedWidth_ && in.screenHeight == fittedHeight_) return;
    // fittedWidth_ starts at 0, so the first fit keeps the camStartPos taken in Start, and later
    // ones replace it with the centre of the new start view.
    const bool resized = fittedWidth_ != 0;
    fittedWidth_ = in.screenWidth;
    fittedHeight_ = in.screenHeight;
    CameraMovement* movement = MovementOf(camera);
    defaultCamSize = movement ? movement->defaultSize : camera.orthographicSize;
    if (resized && movement)
        camStartPos =
            Vec3{movement->StartView(fittedWidth_, fittedHeight_).center(), camStartPos.z};
    if (!staticBackground || fittedHeight_ <= 0) return;
    // Both axes: a view taller than the sprite (a zoomed-out level, a narrow screen)
    // would otherwise show the camera's flat colour above and below it.
    const float viewHeight = defaultCamSize * 2;
    // Each axis gets its own scale. With a default size of 5, a 1600 by 800 screen and a backdrop
    // of 16 by 8 units, the view is 20 by 10 units and the scale 1.25 on both.
    defaultBgSize = {viewHeight * float(fittedWidth_) / float(fittedHeight_) / backdropSize_.x,
                     viewHeight / backdropSize_.y};
}

void Background::ScaleBackdrop(const Camera& camera) {
    if (!staticBackground || defaultCamSize <= 0) return;
    // The backdrop hangs under the camera and so moves with it; only its scale has to follow the
    // zoom. A size of 7.5 against a default of 5 enlarges it 1.5 times.
    const float zoom = camera.orthographicSize / defaultCamSize;
    staticBackground->transform.localScale = defaultBgSize * zoom;
}

void Background::LateUpdate() {
    Camera* camera = LevelCamera();
    if (!camera) return;
    FitToScreen(*camera);
    ScaleBackdrop(*camera);
    const Vec3 travel = camStartPos - camera->transform().Position();
    for (BackgroundLayer& layer : backgroundLayers) {
        if (!layer.backgroudLayer) continue;
        // Outside its limits a drifting layer turns every frame, so it only jitters.
        if (layer.moveSpeed != 0 &&
            (layer.startPos.x < layer.minMaxPos.x || layer.startPos.x > layer.minMaxPos.y))
            layer.moveSpeed = -layer.moveSpeed;
        if (layer.startPos == Vec3{}) layer.startPos = layer.backgroudLayer->transform.Position();
        // The drift goes into the anchor, while the parallax shift is worked out from it afresh
        // each frame, so camera shifts do not pile up. With the camera 10 units right of its
        // start, travel is -10, and a speed of -0.5 puts the layer 5 units right of its anchor.
        layer.startPos.x += layer.moveSpeed;
        layer.backgroudLayer->transform.SetPosition(layer.startPos + travel * layer.parallaxSpeed);
    }
}

// The sprite size and the fitted screen size are not registered; Start works them out.
void Background::Reflect(Reflector& r) {
    r.Field("backgroundLayers", backgroundLayers);
    r.Field("sky", sky);
    r.Field("camStartPos", camStartPos);
    r.Field("staticBackground", staticBackground);
    r.Field("defaultCamSize", defaultCamSize);
    r.Field("defaultBgSize", defaultBgSize);
}

}  // namespace vh
