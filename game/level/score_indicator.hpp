#pragma once
// A floating score indicator of the level interface. Every frame it moves to the screen
// point of `target`, a marker that rides along with the spear, held inside the view:
// 2.1 world units in from the sides and 1 from the top and bottom, so the text never
// leaves the screen, even after the window changes size.
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

class Camera;

class ScoreIndicator : public Behaviour {
  public:
    Ref<GameObject> target;  // absent once the marker is gone: the indicator stays put

    void Start() override;
    void Update() override;
    void Reflect(Reflector& r) override;

    // The world point shown for `at` with the camera at `camera`, inside the view.
    static Vec2 HeldInView(Vec2 at, Vec2 camera, Vec2 viewHalfExtents);

  private:
    static Camera* LevelCamera();
    void CopyCameraBounds();
    // The view's half extents when the indicator appeared or the screen last changed size;
    // a later zoom does not change them.
    Vec2 camBounds;
    Vec2 copiedFor_;  // the screen size, in pixels, camBounds belongs to
};

}  // namespace vh
