/*
 * Answers the first contact with one coroutine that waits, plays the closing animation and
 * destroys the object.
 */
#include "game/gameplay/enemy_armor.hpp"

#include "engine/anim/animator.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "game/gameplay/animator_waits.hpp"

namespace vh {

void EnemyArmor::OnCollisionEnter(const Collision&) {
    // Loose armor can touch several things in turn; without the flag each contact would start
    // another countdown.
    if (collided) return;
    collided = true;
    StartCoroutine(DestroyArmor(1.0f));
}

Co EnemyArmor::DestroyArmor(float delay) {
    co_await WaitSeconds(delay);
    Ref<Animator> anim = gameObject().GetComponent<Animator>();
    if (anim) anim->SetBool("Destroy", true);
    Co closing = WaitForAnimatorState(anim, "DestroyEnemyArmor", 1);
    co_await closing;
    world().Destroy(&gameObject());
}

void EnemyArmor::Reflect(Reflector& r) {
    r.Field("collided", collided);
}

}  // namespace vh
