#pragma once
// The level selection's small motions on one level button, in real seconds (the menu
// moves while the game is paused): the next level to play breathes, its scale rising from
// 1 to 1 + `pulseScale` and back every `pulsePeriod`; a locked level pressed shakes its
// "LockedIcon" sideways by up to `shakeDistance` interface units, fading out over
// `shakeTime`. At rest the button stands at scale 1 and the icon at its place.
#include "engine/scene/component.hpp"

namespace vh {

class LevelButtonMotion : public Behaviour {
  public:
    float pulseScale = 0.06f;
    float pulsePeriod = 1.4f;
    float shakeDistance = 14;
    float shakeTime = 0.4f;
    int shakeSwings = 4;  // half waves in one shake
    bool pulsing = false;

    void Shake();
    bool Shaking() const { return shakeLeft_ > 0; }
    void Update() override;
    void Reflect(Reflector& r) override;

  private:
    float pulseClock_ = 0;
    float shakeLeft_ = 0;
};

}  // namespace vh
