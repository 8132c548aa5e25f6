/*
 * Turns a spear's hit into a fading shake of the drawn picture, a burst at the strike point and,
 * on a kill, the enemy's fall. EnemyStruck looks up the strength for the kind of hit and hands it
 * to Shake, which only records the strength and restarts the clock. LateUpdate then works out the
 * offset for each frame from those two values and passes it through Apply to the camera's
 * drawOffset, leaving the camera's position alone.
 */
#include "game/camera/hit_feedback.hpp"

#include <cmath>
#include <numbers>

#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/serial/scene_library.hpp"
#include "game/gameplay/enemy.hpp"
#include "game/level/level_manager.hpp"

namespace vh {

HitFeedback* HitFeedback::Current() {
    LevelManager* level = LevelManager::Current();
    return level && level->cam ? level->cam->gameObject().GetComponent<HitFeedback>() : nullptr;
}

// The order of the tests ranks the kinds: a kill counts as Kill even on the boss, and a surviving
// boss as Boss even with armor. An armored enemy that had 2 health and survives gives Armor; with
// 1 health, or on a boss level, it gives Hit.
HitKind HitFeedback::KindOf(const Enemy& enemy, bool killedBefore, int healthBefore,
                            bool armorBefore) {
    if (enemy.killed && !killedBefore) return HitKind::Kill;
    if (enemy.gameObject().tag == "Boss") return HitKind::Boss;
    LevelManager* level = LevelManager::Current();
    const bool bossLevel = level && level->boss;
    return armorBefore && healthBefore >= 2 && !bossLevel ? HitKind::Armor : HitKind::Hit;
}

float HitFeedback::StrengthOf(HitKind kind) const {
    switch (kind) {
        case HitKind::Armor:
            return armorShake;
        case HitKind::Boss:
            return bossShake;
        case HitKind::Kill:
            return killShake;
        case HitKind::Hit:
            break;
    }
    return hitShake;
}

void HitFeedback::EnemyStruck(Enemy& enemy, HitKind kind, Vec2 at, float rotation) {
    Shake(StrengthOf(kind));
    if (GameObject* copy = Instantiate(burst, Vec3{at, 10}, rotation)) {
        world().Destroy(copy, burstSeconds);
    }
    if (kind == HitKind::Kill && enemy.anim && enemy.anim->HasController())
        enemy.anim->SetTrigger("Killed");
}

void HitFeedback::Shake(float strength) {
    const float left = std::max(0.f, 1 - age_ / std::max(shakeSeconds, 0.001f));
    // The comparison uses what is left of the running shake, not its first strength. With the
    // default values, a kill (0.26) has faded to about 0.116 after 0.1 s, so a plain hit (0.08) is
    // dropped; after 0.15 s it is down to 0.065 and the hit takes over.
    if (strength < strength_ * left * left) return;
    strength_ = strength;
    age_ = 0;
}

void HitFeedback::LateUpdate() {
    if (strength_ <= 0) return;
    age_ += world().time.deltaTime;
    const float left = 1 - age_ / std::max(shakeSeconds, 0.001f);
    if (left <= 0) {
        strength_ = 0;
        // The zero offset has to be written here, since later frames return at the top and would
        // leave the picture displaced.
        Apply({});
        return;
    }
    // Two swings out of step, so the picture shakes in both directions without a random
    // number: the same run shakes alike.
    const float amplitude = strength_ * left * left;
    const float phase = 2 * std::numbers::pi_v<float> * shakeFrequency * age_;
    Apply({amplitude * std::sin(phase), amplitude * 0.7f * std::sin(1.37f * phase + 1.1f)});
}

// LateUpdate no longer runs once disabled, so the offset is cleared here.
void HitFeedback::OnDisable() {
    strength_ = 0;
    Apply({});
}

void HitFeedback::Apply(Vec2 offset) {
    offset_ = offset;
    if (auto* camera = gameObject().GetComponent<Camera>()) camera->drawOffset = offset;
}

void HitFeedback::Reflect(Reflector& r) {
    r.Field("hitShake", hitShake);
    r.Field("armorShake", armorShake);
    r.Field("bossShake", bossShake);
    r.Field("killShake", killShake);
    r.Field("shakeSeconds", shakeSeconds);
    r.Field("shakeFrequency", shakeFrequency);
    r.Field("burst", burst);
    r.Field("burstSeconds", burstSeconds);
}

}  // namespace vh
