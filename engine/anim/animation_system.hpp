#pragma once
// Advances every enabled animator of the loaded scenes once per frame, in the frame's
// animation phase: game time for most (nothing moves at time scale 0), real time for
// animators in AnimatorUpdateMode::UnscaledTime.
#include "engine/scene/world.hpp"

namespace vh {

class AnimationSystem : public WorldSystem {
  public:
    explicit AnimationSystem(World& world) : world_(world) {}
    void Animate(float gameDelta) override;

  private:
    World& world_;
};

}  // namespace vh
