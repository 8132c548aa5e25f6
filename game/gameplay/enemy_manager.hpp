#pragma once
// The enemies of a level still alive (objects tagged "Enemy"; a boss is never on the
// list). The level ends when the last one is killed.
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace vh {

class EnemyManager : public Behaviour {
  public:
    std::vector<Ref<GameObject>> enemies;

    void Start() override;
    // Takes the enemy off the list; with the list empty the level is over.
    void KillEnemy(GameObject* enemy);

    void Reflect(Reflector& r) override;
};

}  // namespace vh
