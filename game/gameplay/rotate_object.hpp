#pragma once
// Turns its object steadily about the view axis: `speed` degrees per frame (so the
// angular speed follows the frame rate), standing still while the game is paused.
#include "engine/scene/component.hpp"

namespace vh {

class RotateObject : public Behaviour {
  public:
    float speed = 1;

    void Update() override;
    void Reflect(Reflector& r) override;
};

}  // namespace vh
