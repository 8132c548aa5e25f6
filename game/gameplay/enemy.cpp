/*
 * Takes a target through damage, a one-time second phase, death and removal. Spear hits enter
 * through DealDamage, which may knock the armor off, lowers health and, at zero, tells the
 * EnemyManager and breaks a boss apart. Separately, Update measures how far the enemy has been
 * pulled from its joint anchor and may start Destroy. The two paths keep separate flags: killed
 * means health ran out, destroyed means removal has begun.
 */
#include "game/gameplay/enemy.hpp"

#include <algorithm>

#include "engine/physics/collider.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/gameplay/achievements.hpp"
#include "game/gameplay/animator_waits.hpp"
#include "game/gameplay/enemy_manager.hpp"
#include "game/gameplay/platform.hpp"
#include "game/gameplay/spear_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/progress/levels_manager.hpp"

namespace vh {
namespace {
constexpr int kHitScore = 100;
constexpr float kArmorForceFactor = 12;
constexpr float kBreakUpImpulse = 150;
// Health is clamped at 0, so it can never fall to this threshold and the second phase cannot start
// twice.
constexpr int kPhaseSpent = -10000;
constexpr float kJointLooseDistance = 0.3f;
constexpr float kJointBreakDistance = 1.3f;
const Color kScoreColor = Color::Rgba255(255, 255, 255, 255);
const Color kDamageColor = Color::Rgba255(206, 41, 41, 255);

bool IsBossLevel() {
    LevelManager* lm = LevelManager::Current();
    return lm && lm->boss;
}

Platform* PlatformUnder(const GameObject& o) {
    return o.parent() ? o.parent()->GetComponent<Platform>() : nullptr;
}
}  // namespace

void Enemy::Awake() {
    jointChecker = gameObject().Find("JointChecker");
    joint = gameObject().GetComponent<HingeJoint2D>();
    anim = gameObject().GetComponent<Animator>();
    if (joint) joint->SetAutoConfigureConnectedAnchor(true);
}

void Enemy::Start() {
    if (joint) {
        // Let the joint take its connected anchor from the layout, then keep it there.
        if (PhysicsWorld* physics = PhysicsWorld::Of(world())) physics->Sync();
        joint->SetAutoConfigureConnectedAnchor(false);
    }
    // Boss levels skip the armor lookup, and DealDamage also leaves armor alone there.
    if (IsBossLevel()) return;
    armor = gameObject().Find("Armor");
    if (armor && health >= 2) armor->SetActive(true);
}

void Enemy::DealDamage(int dmg, Vec2 spearVelocity) {
    SoundManager::Play("Damage");
    const bool bossLevel = IsBossLevel();
    // Uses the health from before this hit: with health 2 and damage 1 the armor comes off and
    // health falls to 1 in the same call.
    if (health >= 2 && !bossLevel && armor) KnockArmorOff(spearVelocity);
    // A hit on a killed enemy still sounds, but adds no score and does not report the kill again.
    if (killed) return;

    LevelManager* lm = LevelManager::Current();
    if (lm) {
        lm->AddScore(kHitScore);
        SpearManager* sm = lm->sm.get();
        lm->Indicator(kHitScore, sm ? sm->SpearPosition() : Vec2{}, kScoreColor);
        lm->Indicator(-dmg, transform().Position().xy() - Vec2{0, 2}, kDamageColor);
    }
    health = std::max(0, health - dmg);
    // Comes before the death check, so a hit that takes health straight to 0 still changes the
    // sprites. With health 5, a threshold of 3 and damage 2, health becomes 3 and the phase
    // starts.
    if (tries >= 1 && health <= phase2Treshold) EnterSecondPhase(bossLevel);
    if (health > 0) return;

    killed = true;
    EnemyManager* em = lm ? lm->em.get() : nullptr;
    if (em) em->KillEnemy(&gameObject());
    if (bossLevel) {
        BreakUp(spearVelocity);
        ReportAchievement("achievement_first_blood");
    }
    LevelsManager* levels = LevelsManager::Current();
    Platform* platform = PlatformUnder(gameObject());
    // Only in the level whose number equals lastLevel does the kill stop the platform.
    if (levels && lm && platform && lm->levelNumber == levels->lastLevel) platform->speed = 0;
}

void Enemy::KnockArmorOff(Vec2 spearVelocity) {
    SoundManager::Play("DamageArmor");
    if (auto* body = armor->GetComponent<Rigidbody2D>()) {
        body->SetConstraints(RigidbodyConstraints::None);
        // The force grows with the spear's speed: a velocity of (10, 0) gives a force of (120, 0).
        body->AddForce(spearVelocity * kArmorForceFactor, ForceMode::Force);
    }
    // Off the enemy for good: it no longer moves with it.
    LevelManager* lm = LevelManager::Current();
    GameObject* holder = lm && lm->em ? &lm->em->gameObject() : nullptr;
    armor->SetParent(holder, true);
}

void Enemy::EnterSecondPhase(bool bossLevel) {
    phase2Treshold = kPhaseSpent;
    const auto& children = gameObject().children();
    // Sprites are matched to children by index and the shorter list ends the loop. A child without
    // a SpriteRenderer still uses up its entry, so the order of children matters.
    for (size_t i = 0; i < children.size() && i < phase2Sprites.size(); ++i)
        if (auto* sprite = children[i]->GetComponent<SpriteRenderer>())
            sprite->sprite = phase2Sprites[i];
    Platform* platform = PlatformUnder(gameObject());
    // An ordinary enemy changes only its sprites; the platform reacts on boss levels alone.
    if (bossLevel && platform) {
        platform->speed *= 4;
        platform->phase2 = true;
        platform->currentPos = 0;
    }
}

void Enemy::BreakUp(Vec2 spearVelocity) {
    const auto& children = gameObject().children();
    // back() on an empty list would be undefined behaviour.
    if (children.empty()) return;
    // The last child is hidden, so reordering the children changes which part disappears.
    children.back()->SetActive(false);
    for (const auto& child : children) {
        // As triggers the parts would pass through other colliders; now they collide.
        if (auto* collider = child->GetComponent<Collider>()) collider->SetTrigger(false);
        if (auto* body = child->GetComponent<Rigidbody2D>()) {
            body->SetConstraints(RigidbodyConstraints::None);
            // Only the direction of the spear counts here: (3, 4) normalizes to (0.6, 0.8) and
            // gives an impulse of (90, 120), however fast the spear was.
            body->AddForce(spearVelocity.Normalized() * kBreakUpImpulse, ForceMode::Impulse);
        }
    }
}

// The anchor is in the connected body's local space. Without such a body the parent's space is
// used, and without a parent the anchor counts as a world position. Needs joint and jointChecker,
// which Update tests first.
float Enemy::DistanceFromAnchor() const {
    Vec2 anchor = joint->connectedAnchor();
    Vec3 local{anchor, 0};
    Vec3 world = local;
    if (Rigidbody2D* connected = joint->connectedBody())
        world = connected->transform().TransformPoint(local);
    else if (GameObject* parent = gameObject().parent())
        world = parent->transform.TransformPoint(local);
    return Vec2::Distance(jointChecker->transform.Position().xy(), world.xy());
}

void Enemy::Update() {
    if (!jointChecker || !joint) return;
    float d = DistanceFromAnchor();
    // At 0.3 the joint still holds, at 0.5 it is switched off, and from 1.3 the enemy is destroyed
    // as well.
    if (d <= kJointLooseDistance) return;
    // A joint that came loose stays loose.
    joint->SetEnabled(false);
    // This runs every frame while the enemy is far away, so destroyed keeps a second coroutine
    // from starting.
    if (d >= kJointBreakDistance && !destroyed) StartCoroutine(Destroy());
}

Co Enemy::Destroy() {
    destroyed = true;
    if (anim) anim->SetBool("Destroyed", true);
    // Waits until the animation has played once through. Without an animator the wait ends at once
    // and the removal follows directly.
    Co played = WaitForAnimatorState(anim, "DestroyEnemy", 1);
    co_await played;
    // The stuck spears are removed along with the enemy; one that is already gone is skipped.
    for (const auto& spear : attachedObjects)
        if (spear) world().Destroy(spear.get());
    world().Destroy(&gameObject());
}

void Enemy::Reflect(Reflector& r) {
    r.Field("health", health);
    r.Field("killed", killed);
    r.Field("destroyed", destroyed);
    r.Field("tries", tries);
    r.Field("phase2Treshold", phase2Treshold);
    r.Field("phase2Sprites", phase2Sprites);
    r.Field("jointChecker", jointChecker);
    r.Field("joint", joint);
    r.Field("anim", anim);
    r.Field("armor", armor);
    r.Field("attachedObjects", attachedObjects);
}

}  // namespace vh
