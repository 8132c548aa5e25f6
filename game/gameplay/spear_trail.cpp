/*
 * Switches the trail's emitter on and off by the spear's speed, acting only on a change so that a
 * running emitter is not started again each frame.
 */
#include "game/gameplay/spear_trail.hpp"

#include "engine/particles/particle_emitter.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {

void SpearTrail::Update() {
    GameObject* trail = gameObject().Find("Trail");
    auto* emitter = trail ? trail->GetComponent<ParticleEmitter>() : nullptr;
    auto* body = gameObject().GetComponent<Rigidbody2D>();
    if (!emitter || !body) return;
    // Spear::StopSpear turns simulation off, which ends the trail whatever the speed was.
    const bool flying = body->simulated() && body->velocity().Length() > minSpeed;
    if (flying && !emitter->isEmitting())
        emitter->Play();
    else if (!flying && emitter->isEmitting())
        emitter->Stop();
}

void SpearTrail::Reflect(Reflector& r) {
    r.Field("minSpeed", minSpeed);
}

}  // namespace vh
