#pragma once
// What a player can see change in a level: each enemy (health, death, where it stands
// relative to what holds it, its armor) and each coin, captured as plain values so that
// two moments of a run can be compared.
#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

class Enemy;
class LevelManager;

struct EnemyState {
    std::string name;
    bool present = false;  // not yet destroyed
    int health = 0;
    bool killed = false;
    Vec2 position;  // relative to the object it stands on or hangs from
    float rotation = 0;
    bool armorWorn = false;  // present, shown and still on the enemy
    bool armorHit = false;   // its collider has touched something
    Vec2 armorOffset;        // relative to the enemy
};

struct CoinState {
    std::string name;
    bool present = false;
};

struct LevelState {
    std::vector<EnemyState> enemies;
    std::vector<CoinState> coins;
    int score = 0;
    bool over = false;
};

class LevelWatch {
  public:
    struct Watched {
        std::string name;
        Ref<Enemy> enemy;
        Ref<GameObject> armor;  // the armor it wears at the start, if any
        bool boss = false;
        int hitAreas = 0;  // colliders a spear hurts it through, each once per throw
    };

    // The enemies (tagged "Enemy" or "Boss") and coins of the level as set up now.
    explicit LevelWatch(const LevelManager& level);
    LevelState Capture() const;
    const std::vector<Watched>& enemies() const { return enemies_; }

  private:
    const LevelManager& level_;
    std::vector<Watched> enemies_;
    std::vector<std::pair<std::string, Ref<GameObject>>> coins_;
};

}  // namespace vh
