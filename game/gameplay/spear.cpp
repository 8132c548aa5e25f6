/*
 * Turns a thrown spear's overlaps into damage, pickups, effects and finally a stuck spear.
 * OnTriggerEnter handles a new collider and then either spends a point of penetration or, where
 * the obstacle is thick enough, starts the StopSpear coroutine. That coroutine lets the spear sink
 * in, creates the marker that Update then follows, and asks the level for another try. Damage,
 * effect prefabs and flight velocity are read from the current SpearManager, whose collided flag
 * keeps a second stop from starting.
 */
#include "game/gameplay/spear.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/serial/scene_library.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/camera/hit_feedback.hpp"
#include "game/gameplay/coin_pickup.hpp"
#include "game/gameplay/enemy.hpp"
#include "game/gameplay/spear_manager.hpp"
#include "game/level/level_manager.hpp"

namespace vh {
namespace {
constexpr float kThicknessProbe = 0.4f;      // how far past the entry point must still be inside
constexpr float kStopCountdown = 0.1f;       // counted down once per frame ...
constexpr float kStopCountdownStep = 0.02f;  // ... in these steps: five frames
constexpr float kStopMaxTravel = 1.5f;       // sinking further than this sticks at once
constexpr float kEffectSeconds = 12;

bool Contains(const std::vector<Ref<Collider>>& list, const Collider& c) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<Collider>& r) { return r == &c; });
}

bool OnLayer(const Collider& c, const char* layer) {
    return c.gameObject().layer == Layers::FromName(layer);
}

Enemy* EnemyOf(const Collider& hitArea) {
    GameObject* parent = hitArea.gameObject().parent();
    return parent ? parent->GetComponent<Enemy>() : nullptr;
}

Vec2 ThrowerVelocity(const SpearManager* sm) {
    return sm && sm->rb ? sm->rb->velocity() : Vec2{};
}

// Switches the whole pair of layers, not one spear, so StopSpear has to turn it back on after
// turning it off.
void SpearBossCollisions(bool on) {
    Physics2D::IgnoreLayerCollision(Layers::FromName("Spear"), Layers::FromName("BossTrigger"),
                                    !on);
}

// fmod keeps the sign of its input, so a negative angle gets one more turn: -30 becomes 330, and
// 725 becomes 5.
float NormalizedDegrees(float degrees) {
    float d = std::fmod(degrees, 360.f);
    return d < 0 ? d + 360.f : d;
}
}  // namespace

Vec2 Spear::Position() const {
    return transform().Position().xy();
}

// Copies the marker's pose each frame instead of becoming its child; until StopSpear has created
// the marker there is nothing to follow.
void Spear::Update() {
    if (!spearParent) return;
    transform().SetPosition(spearParent->transform.Position());
    transform().SetRotation(spearParent->transform.Rotation());
}

void Spear::OnTriggerEnter(Collider& o) {
    if (Contains(entered, o)) return;
    SpearManager* sm = SpearManager::Current();
    const Vec2 at = Position();
    const bool bossArea = OnLayer(o, "BossTrigger");
    const bool coin = o.gameObject().tag == "Coin";

    if (OnLayer(o, "EnemyTrigger") || (bossArea && !bossCollided)) {
        Enemy* enemy = EnemyOf(o);
        // The blow comes first, because the knockback test below reads the killed flag that it may
        // have set.
        if (enemy) Strike(*enemy, sm ? sm->damage : 0, ThrowerVelocity(sm), at);
        SpawnParticles(at, o, false, true);
        if (enemy && enemy->killed) AddKnockback(o, ThrowerVelocity(sm));
    } else if (coin) {
        SoundManager::Play("Coin");
        if (auto* pickup = o.gameObject().GetComponent<CoinPickup>()) pickup->Pickup();
    } else if (!bossArea) {
        SoundManager::Play("Impact");
        SpawnParticles(at, o, false, false);
    }

    if ((!coin && !bossArea) || (bossArea && !bossCollided)) {
        // With maxCollisions at 2, the first two obstacles only lower it to 0 and the third is
        // tested for sticking. Ground is tested at once, whatever is left.
        if (maxCollisions > 0 && o.gameObject().tag != "Ground") {
            --maxCollisions;
        } else if (CheckObstacleThickness(at, o, bossArea) && sm && !sm->collided) {
            StartCoroutine(
                StopSpear(&o.gameObject(), at, gameObject().GetComponent<Rigidbody2D>()));
        }
    }
    // Set only after both tests above, which must still see the first boss contact as the first.
    if (bossArea) bossCollided = true;
    entered.emplace_back(&o);
}

// A coin gets no exit effect but is still recorded. bossCollided plays no part here, so later boss
// areas still bleed when left.
void Spear::OnTriggerExit(Collider& o) {
    if (Contains(exited, o)) return;
    if (OnLayer(o, "EnemyTrigger") || OnLayer(o, "BossTrigger"))
        SpawnParticles(Position(), o, true, true);
    else if (o.gameObject().tag != "Coin")
        SpawnParticles(Position(), o, true, false);
    exited.emplace_back(&o);
}

void Spear::Strike(Enemy& enemy, int damage, Vec2 velocity, Vec2 at) {
    // These are taken before DealDamage, so that KindOf can compare the enemy before and after the
    // hit.
    const bool killedBefore = enemy.killed;
    const int healthBefore = enemy.health;
    const bool armorBefore = bool(enemy.armor);
    enemy.DealDamage(damage, velocity);
    if (HitFeedback* feel = HitFeedback::Current())
        feel->EnemyStruck(enemy,
                          HitFeedback::KindOf(enemy, killedBefore, healthBefore, armorBefore), at,
                          NormalizedDegrees(transform().Rotation()) + 180.f);
}

// Casts a ray along the flight from a point 0.4 away from the impact: an impact at (3, 4) puts the
// start at (3.24, 4.32). An ordinary obstacle counts as thick only if the ray reports that same
// collider; for a boss, another area on the boss layer will do.
bool Spear::CheckObstacleThickness(Vec2 impactPoint, const Collider& defaultCollider,
                                   bool boss) const {
    // The probe is pushed away from the world's origin, not along the flight.
    Vec2 origin = impactPoint + impactPoint.Normalized() * kThicknessProbe;
    Vec2 direction = ThrowerVelocity(SpearManager::Current());
    unsigned mask = 1u << defaultCollider.gameObject().layer;
    RaycastHit2D hit = Physics2D::Raycast(origin, direction, Physics2D::kInfinity, mask);
    if (!boss && hit.collider == &defaultCollider) return true;
    if (!hit) return false;
    return boss && OnLayer(*hit.collider, "BossTrigger");
}

Co Spear::StopSpear(Ref<GameObject> other, Vec2 impactPoint, Ref<Rigidbody2D> body) {
    // Raised before the first wait, as it blocks another StopSpear and ends the manager's steering
    // along the velocity.
    if (SpearManager* sm = SpearManager::Current()) sm->collided = true;
    SpearBossCollisions(false);
    float countdown = kStopCountdown;
    while (countdown > 0) {
        countdown -= kStopCountdownStep;
        if (Vec2::Distance(impactPoint, Position()) > kStopMaxTravel) countdown = 0;
        co_await NextFrame();
    }
    SpearBossCollisions(true);
    // The obstacle may be gone after the waited frames; the spear then gets no marker, but it is
    // still halted and the next try still requested.
    if (other) {
        spearParent = world().CreateObject("SpearParent", other.get());
        spearParent->transform.SetPosition(transform().Position());
        spearParent->transform.SetRotation(transform().Rotation());
        if (Enemy* enemy = other->parent() ? other->parent()->GetComponent<Enemy>() : nullptr)
            enemy->attachedObjects.emplace_back(&gameObject());
    }
    if (body) {
        body->SetSimulated(false);
        body->SetVelocity({});
        body->SetConstraints(RigidbodyConstraints::FreezeAll);
    }
    LevelManager* lm = LevelManager::Current();
    if (lm && !lm->gameOver && !lm->tryingAgain) lm->TryAgain();
}

void Spear::SpawnParticles(Vec2 impactPoint, Collider& defaultCollider, bool exiting, bool blood) {
    SpearManager* sm = SpearManager::Current();
    if (!sm) return;
    const float theta = NormalizedDegrees(transform().Rotation());
    // Effects emit along their local +x: back towards the thrower on the way in, along
    // the flight on the way out.
    float rotation = theta + 180.f;
    const PrefabRef& effect = blood ? sm->bloodParticles : sm->impactParticles;
    if (exiting) {
        rotation = theta;
        unsigned mask = Layers::Mask(blood ? "EnemyTrigger" : "GroundTrigger");
        Vec2 backwards = Rotate(Vec2{-1, 0}, theta);
        // Looks back along the spear for the surface it came out of; if the ray meets something
        // else or nothing, the effect stays at the given point.
        RaycastHit2D hit = Physics2D::Raycast(impactPoint, backwards, Physics2D::kInfinity, mask);
        if (hit.collider == &defaultCollider) impactPoint = hit.point;
    }
    GameObject* copy =
        Instantiate(effect, Vec3{impactPoint, 10}, rotation, &defaultCollider.gameObject());
    if (copy) world().Destroy(copy, kEffectSeconds);
}

// Acts on the body of the hit area's parent. The push is applied at the spear's position, so a hit
// off the centre of mass also makes the body spin.
void Spear::AddKnockback(const Collider& other, Vec2 curForce) {
    GameObject* parent = other.gameObject().parent();
    Rigidbody2D* body = parent ? parent->GetComponent<Rigidbody2D>() : nullptr;
    if (!body) return;
    // Released first, so that a frozen body takes the whole impulse.
    body->SetConstraints(RigidbodyConstraints::None);
    body->AddForceAtPosition(curForce, Position(), ForceMode::Impulse);
}

void Spear::Reflect(Reflector& r) {
    r.Field("entered", entered);
    r.Field("exited", exited);
    r.Field("maxCollisions", maxCollisions);
    r.Field("spearParent", spearParent);
    r.Field("bossCollided", bossCollided);
}

}  // namespace vh
