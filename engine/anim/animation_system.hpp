#pragma once
// Advances every enabled animator of the loaded scenes once per frame, in the frame's
// animation phase, in creation order: game time for most (nothing moves at time scale 0),
// real time for animators in AnimatorUpdateMode::UnscaledTime.
#include <vector>

#include "engine/scene/world.hpp"

namespace vh {

class Animator;

class AnimationSystem : public WorldSystem {
  public:
    explicit AnimationSystem(World& world) : world_(world) {}
    void Animate(float gameDelta) override;

  private:
    World& world_;
    std::vector<Animator*> running_;  // this frame's, kept for its storage
};

}  // namespace vh
