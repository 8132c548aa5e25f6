#pragma once
// How a spear's hit on an enemy feels, on the level camera: a short shake of the drawn
// picture (the camera itself stays where its movement puts it), a burst where the spear
// strikes, and on a kill the enemy's fall (its animator's trigger "Killed"). Strengths
// are world units of the first shake offset; the shake fades out over `shakeSeconds` of
// game time. A stronger hit takes over a weaker one still shaking.
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/serial/prefab_ref.hpp"

namespace vh {

class Enemy;

enum class HitKind { Hit, Armor, Boss, Kill };

class HitFeedback : public Behaviour {
  public:
    float hitShake = 0.08f;
    float armorShake = 0.16f;
    float bossShake = 0.2f;
    float killShake = 0.26f;
    float shakeSeconds = 0.3f;
    float shakeFrequency = 24;  // swings per second
    PrefabRef burst;            // copied where the spear strikes an enemy
    float burstSeconds = 1;     // the copy's life

    // The feedback of the level being played, if any.
    static HitFeedback* Current();
    // What a hit that just happened was: a kill, armor knocked off, a hit on the boss or
    // a plain one. `healthBefore` and `armorBefore` are the enemy's before the hit.
    static HitKind KindOf(const Enemy& enemy, bool killedBefore, int healthBefore,
                          bool armorBefore);
    void EnemyStruck(Enemy& enemy, HitKind kind, Vec2 at, float rotation);
    void Shake(float strength);
    float StrengthOf(HitKind kind) const;
    Vec2 offset() const { return offset_; }

    void LateUpdate() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

  private:
    void Apply(Vec2 offset);

    float strength_ = 0;
    float age_ = 0;
    Vec2 offset_;
};

}  // namespace vh
