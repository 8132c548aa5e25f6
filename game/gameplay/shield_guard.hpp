#pragma once
// A boss's great shield. It guards one side at a time: the front, against flat throws, or
// overhead, against lobs; every hit that hurts its bearer and leaves him standing makes
// him shift it to the other side, so he has to be beaten by lobs and flat throws in turn.
// The shield hangs from `pivot` (a child of the bearer, at his shoulder), which turns to
// the guard's angle by at most `turnSpeed` degrees per physics step (not per second).
// Spears stuck in the shield turn with it.
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

class Enemy;

class ShieldGuard : public Behaviour {
  public:
    Ref<GameObject> pivot;
    float frontRotation = 0;   // degrees: the guard against flat throws
    float highRotation = -90;  // degrees: the guard against lobs
    float turnSpeed = 6;       // degrees per physics step
    bool raised = false;       // guarding overhead

    void Start() override;
    void FixedUpdate() override;

    float GuardRotation() const { return raised ? highRotation : frontRotation; }

    void Reflect(Reflector& r) override;

  private:
    Ref<Enemy> bearer_;
    int healthSeen_ = 0;
};

}  // namespace vh
