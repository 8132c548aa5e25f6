#pragma once
// A piece of armor on an enemy (its child "Armor"). Once knocked off, it disappears one
// game second after its first solid contact, when its closing animation has played.
#include "engine/scene/component.hpp"

namespace vh {

class EnemyArmor : public Behaviour {
  public:
    bool collided = false;  // the first contact has been handled

    void OnCollisionEnter(const Collision& collision) override;
    Co DestroyArmor(float delay);

    void Reflect(Reflector& r) override;
};

}  // namespace vh
