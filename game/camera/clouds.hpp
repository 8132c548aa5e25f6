#pragma once
// Drifts its object sideways by `speed` world units every physics step, for as long as
// the level runs (clouds start far enough left to stay in sight).
#include "engine/scene/component.hpp"

namespace vh {

class Clouds : public Behaviour {
  public:
    float speed = 0;

    void FixedUpdate() override;
    void Reflect(Reflector& r) override;
};

}  // namespace vh
