/*
 * Compares the bearer's health with the last reading in each physics step, flips the guarded side
 * when it has dropped, and turns the pivot towards that side's angle. Start finds the bearer and
 * takes the first reading; without a bearer or pivot the steps do nothing.
 */
#include "game/gameplay/shield_guard.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/serial/reflect.hpp"
#include "game/gameplay/enemy.hpp"

namespace vh {
namespace {
// The short way round from `from` to `to`, at most `maxStep` degrees.
float TurnTowards(float from, float to, float maxStep) {
    // The remainder lies between -180 and 180: from 350 to 10 it is 20, not -340, so a step of 6
    // gives 356.
    float delta = std::remainder(to - from, 360.f);
    if (std::fabs(delta) <= maxStep) return to;
    return from + std::copysign(maxStep, delta);
}
}  // namespace

void ShieldGuard::Start() {
    bearer_ = gameObject().GetComponent<Enemy>();
    if (!bearer_) Log::Warning("ShieldGuard on '" + gameObject().name + "' has no Enemy to guard");
    if (!pivot) Log::Warning("ShieldGuard on '" + gameObject().name + "' has no pivot to turn");
    healthSeen_ = bearer_ ? bearer_->health : 0;
    if (pivot) pivot->transform.localRotation = GuardRotation();
}

void ShieldGuard::FixedUpdate() {
    if (!bearer_ || !pivot) return;
    const Enemy& bearer = *bearer_;
    // Several hits between two steps show up as one drop, so they flip the shield once.
    if (bearer.health < healthSeen_ && !bearer.killed) raised = !raised;
    healthSeen_ = bearer.health;
    float& rotation = pivot->transform.localRotation;
    rotation = TurnTowards(rotation, GuardRotation(), turnSpeed);
}

void ShieldGuard::Reflect(Reflector& r) {
    // `bearer_` and `healthSeen_` are left out because Start derives both.
    r.Field("pivot", pivot);
    r.Field("frontRotation", frontRotation);
    r.Field("highRotation", highRotation);
    r.Field("turnSpeed", turnSpeed);
    r.Field("raised", raised);
}

}  // namespace vh
