#pragma once
// A short fading trail behind a flying spear: the particle emitter of the child "Trail"
// runs while the spear's body flies faster than `minSpeed` and stops once it sticks or
// rests, leaving its last puffs to fade.
#include "engine/scene/component.hpp"

namespace vh {

class SpearTrail : public Behaviour {
  public:
    float minSpeed = 4;  // units per second

    void Update() override;
    void Reflect(Reflector& r) override;
};

}  // namespace vh
