#pragma once
// The thrower leans back while aiming, the further the stronger the throw, and comes
// back upright once the spear is gone. A drawn pose on the thrower's "Body" (turned about
// its feet); the aim, the spear and its flight do not depend on it.
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"

namespace vh {

class SpearManager;

class ThrowerLean : public Behaviour {
  public:
    float maxLean = 9;       // degrees at full charge
    float followSpeed = 14;  // share of the way to the wanted lean per second
    Vec2 feet{0, -0.8f};     // the body's feet, from its origin, in its own units
    float lean() const { return lean_; }

    // The lean for an aim: 0 without one, maxLean at full charge.
    static float LeanFor(const SpearManager& sm, float maxLean);

    void LateUpdate() override;
    void Reflect(Reflector& r) override;

  private:
    float lean_ = 0;
};

}  // namespace vh
