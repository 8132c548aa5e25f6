/*
 * Collects the tagged enemies at the start and ends the level when none is left.
 */
#include "game/gameplay/enemy_manager.hpp"

#include "engine/serial/reflect.hpp"
#include "game/level/level_manager.hpp"
#include "game/level/scene_search.hpp"

namespace vh {

void EnemyManager::Start() {
    auto tagged = FindAllWithTagInScene(gameObject().scene(), "Enemy");
    enemies.assign(tagged.begin(), tagged.end());
}

void EnemyManager::KillEnemy(GameObject* enemy) {
    // An enemy that is not listed removes nothing, yet an already empty list still leads on to
    // GameOver.
    std::erase_if(enemies, [enemy](const Ref<GameObject>& e) { return e == enemy; });
    if (!enemies.empty()) return;
    if (LevelManager* lm = LevelManager::Current()) lm->GameOver();
}

void EnemyManager::Reflect(Reflector& r) {
    r.Field("enemies", enemies);
}

}  // namespace vh
