#pragma once
// The level's scenery: a static backdrop (the camera's child "StaticBackground") that
// fills the view at any zoom, and parallax layers that shift against the camera's travel
// and may drift back and forth on their own. Runs after every frame, once the camera has
// moved. When the screen changes size the backdrop is fitted to the new view, and the
// layers are measured from the intro's start framing for the new screen, so where they
// stand depends only on the screen's shape and the camera's position. A scenery with a
// `sky` of its own hangs it on the backdrop instead of the camera's.
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

class Camera;

struct BackgroundLayer {
    Ref<GameObject> backgroudLayer;
    // Times the camera's travel from its start: 0 stays put, -0.5 follows half as far,
    // positive moves against the camera.
    float parallaxSpeed = 0;
    float moveSpeed = 0;  // own drift, world units per frame; turns at the limits
    Vec2 minMaxPos;       // lowest and highest x of the drifting anchor
    Vec3 startPos;        // the anchor; (0, 0, 0) takes the object's position on the first frame

    void Reflect(Reflector& r);
};

class Background : public Behaviour {
  public:
    std::vector<BackgroundLayer> backgroundLayers;
    SpriteRef sky;  // "" keeps the camera's
    Vec3 camStartPos;
    Ref<GameObject> staticBackground;
    float defaultCamSize = 0;
    Vec2 defaultBgSize;  // the backdrop's scale at the camera's default size

    void Start() override;
    void LateUpdate() override;
    void Reflect(Reflector& r) override;

  private:
    Camera* LevelCamera() const;
    void FitToScreen(const Camera& camera);
    void ScaleBackdrop(const Camera& camera);

    Vec2 backdropSize_;  // the backdrop sprite in world units at scale 1
    int fittedWidth_ = 0, fittedHeight_ = 0;
};

}  // namespace vh
