#pragma once
// A target of the level. Health falls with spear hits; a hit on a strong ordinary enemy
// knocks its armor (child "Armor") off; a boss (tag "Boss") whose health falls to
// `phase2Treshold` changes its looks once and speeds its platform up; at 0 it is killed
// and reported to the level's EnemyManager. An enemy may hang on a hinge joint: the child
// "JointChecker" marks where the joint's connected anchor belongs, and pulling the enemy
// away from it breaks the joint (0.3 units) or destroys the enemy (1.3 units).
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/math/vec.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

class HingeJoint2D;

class Enemy : public Behaviour {
  public:
    int health = 1;
    bool killed = false;
    bool destroyed = false;
    // A second phase needs at least 1; the boss's throws left.
    int tries = 0;
    int phase2Treshold = 0;
    std::vector<SpriteRef> phase2Sprites;  // one per child, in child order
    Ref<GameObject> jointChecker;
    Ref<HingeJoint2D> joint;
    Ref<Animator> anim;
    Ref<GameObject> armor;
    std::vector<Ref<GameObject>> attachedObjects;  // spears stuck in this enemy

    void Awake() override;
    void Start() override;
    void Update() override;

    // One spear hit with the thrower's damage and spear velocity.
    void DealDamage(int dmg, Vec2 spearVelocity);
    Co Destroy();

    void Reflect(Reflector& r) override;

  private:
    void KnockArmorOff(Vec2 spearVelocity);
    void EnterSecondPhase(bool bossLevel);
    void BreakUp(Vec2 spearVelocity);
    float DistanceFromAnchor() const;
};

}  // namespace vh
