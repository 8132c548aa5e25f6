/*
 * Eases the drawn body towards a lean computed from the SpearManager's current aim, turning it
 * about the feet.
 */
#include "game/gameplay/thrower_lean.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "game/gameplay/spear_manager.hpp"

namespace vh {

float ThrowerLean::LeanFor(const SpearManager& sm, float maxLean) {
    const float full = sm.maxCharge * sm.spearSpeed;
    // Also keeps a zero out of the division below; at half of the full speed, a maxLean of 9 gives
    // 4.5.
    if (!sm.aiming || full <= 0) return 0;
    return maxLean * std::clamp(sm.shotForce.Length() / full, 0.f, 1.f);
}

void ThrowerLean::LateUpdate() {
    auto* sm = gameObject().GetComponent<SpearManager>();
    GameObject* body = gameObject().Find("Body");
    if (!sm || !body) return;
    const float wanted = LeanFor(*sm, maxLean);
    // The cap stops a long frame from overshooting: 14 times 0.1 seconds would be 1.4 of the way.
    lean_ += (wanted - lean_) * std::min(1.f, followSpeed * world().time.deltaTime);
    // Turned about the feet: the body moves so that they stay where they stand.
    const float a = lean_ * std::numbers::pi_v<float> / 180;
    const Vec2 turnedFeet{feet.x * std::cos(a) - feet.y * std::sin(a),
                          feet.x * std::sin(a) + feet.y * std::cos(a)};
    // At 9 degrees, feet at (0, -0.8) turn to about (0.125, -0.79), so the body shifts by about
    // (-0.125, -0.01).
    const Vec2 at = feet - turnedFeet;
    body->transform.localRotation = lean_;
    body->transform.localPosition = Vec3{at, body->transform.localPosition.z};
}

void ThrowerLean::Reflect(Reflector& r) {
    r.Field("maxLean", maxLean);
    r.Field("followSpeed", followSpeed);
    r.Field("feet", feet);
}

}  // namespace vh
