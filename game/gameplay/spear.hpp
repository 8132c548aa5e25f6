#pragma once
// One spear. Its trigger collider only reports overlaps; the spear decides, once per
// collider it enters and once per collider it leaves, what happens:
//   hit area (layer "EnemyTrigger", or "BossTrigger" the first time)  damage, blood
//   coin (tag "Coin")                                                 collected
//   anything else                                                     impact effect
// Enemies and obstacles each use one point of penetration (`maxCollisions`); with none
// left, or in ground (tag "Ground"), the spear sinks in and sticks where the obstacle is
// thick enough. A stuck spear follows what it sticks in and asks the level for the next
// try.
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

class Enemy;

class Collider;
class Rigidbody2D;

class Spear : public Behaviour {
  public:
    std::vector<Ref<Collider>> entered;
    std::vector<Ref<Collider>> exited;
    int maxCollisions = 0;        // penetration left
    Ref<GameObject> spearParent;  // follow marker inside what the spear sticks in
    bool bossCollided = false;    // later boss hit areas are ignored

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Flies on through the obstacle for up to five frames (or until 1.5 units past the
    // entry point), then sticks.
    Co StopSpear(Ref<GameObject> other, Vec2 impactPoint, Ref<Rigidbody2D> body);
    // One blood or impact effect where the spear enters (or leaves) the collider; it
    // moves with the collider and goes after 12 game seconds.
    void SpawnParticles(Vec2 impactPoint, Collider& defaultCollider, bool exiting, bool blood);
    // Whether the spear should stick at this point of the collider.
    bool CheckObstacleThickness(Vec2 impactPoint, const Collider& defaultCollider, bool boss) const;
    // Throws a killed enemy's body along the spear.
    void AddKnockback(const Collider& other, Vec2 curForce);

    void Reflect(Reflector& r) override;

  private:
    Vec2 Position() const;
    // The enemy takes the hit, then the hit is felt: shake, burst, a kill's fall.
    void Strike(Enemy& enemy, int damage, Vec2 velocity, Vec2 at);
};

}  // namespace vh
