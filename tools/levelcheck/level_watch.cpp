/*
 * Finds a level's enemies and coins once and later copies their current state into plain values.
 * The constructor walks the level's scene and keeps references along with names; Capture reads
 * through those references and can be called again and again. Entries keep their order and are not
 * dropped, so an index means the same enemy or coin in two captures from one watch. The
 * LevelManager is held by reference and has to outlive the watch.
 */
#include "tools/levelcheck/level_watch.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/scene.hpp"
#include "game/gameplay/enemy.hpp"
#include "game/gameplay/enemy_armor.hpp"
#include "game/level/level_manager.hpp"

namespace vh {
namespace {
int HitAreasOf(const GameObject& enemy, bool boss) {
    // A spear hurts a boss once per throw, however many of its areas it passes.
    if (boss) return 1;
    // Colliders on other layers do not count: with three colliders, two of them on EnemyTrigger,
    // the result is 2.
    std::vector<Collider*> colliders;
    enemy.GetComponentsInChildren(colliders);
    int areas = 0;
    for (const Collider* c : colliders)
        if (c->gameObject().layer == Layers::FromName("EnemyTrigger")) ++areas;
    return areas;
}

Vec2 LocalPosition(const GameObject& o) {
    return o.transform.localPosition.xy();
}
}  // namespace

LevelWatch::LevelWatch(const LevelManager& level) : level_(level) {
    const Scene* scene = level.gameObject().scene();
    for (const auto& root : scene->roots()) {
        std::vector<Enemy*> found;
        root->GetComponentsInChildren(found);
        for (Enemy* e : found) {
            GameObject& o = e->gameObject();
            if (o.tag != "Enemy" && o.tag != "Boss") continue;
            const bool boss = o.tag == "Boss";
            enemies_.push_back({o.Path(), e,
                                e->armor && e->armor->activeSelf() ? e->armor : nullptr, boss,
                                HitAreasOf(o, boss)});
        }
    }
    for (const Ref<GameObject>& coin : level.coins)
        if (coin) coins_.emplace_back(coin->name, coin);
}

LevelState LevelWatch::Capture() const {
    LevelState state;
    for (const Watched& w : enemies_) {
        EnemyState s;
        s.name = w.name;
        // A destroyed enemy keeps its entry, with the name filled in and present false; the other
        // fields stay at their defaults and say nothing about how it ended.
        if (Enemy* e = w.enemy.get(); e && !e->gameObject().IsDestroyed()) {
            GameObject& o = e->gameObject();
            s.present = true;
            s.health = e->health;
            s.killed = e->killed;
            s.position = LocalPosition(o);
            s.rotation = o.transform.localRotation;
            if (GameObject* armor = w.armor.get(); armor && !armor->IsDestroyed()) {
                // Armor parented to anything but the enemy itself counts as not worn, even while
                // it is still shown.
                s.armorWorn = armor->activeInHierarchy() && armor->parent() == &o;
                const auto* piece = armor->GetComponent<EnemyArmor>();
                s.armorHit = piece && piece->collided;
                s.armorOffset = LocalPosition(*armor);
            }
        }
        state.enemies.push_back(s);
    }
    for (const auto& [name, coin] : coins_)
        state.coins.push_back({name, coin && !coin->IsDestroyed()});
    state.score = level_.score;
    state.over = level_.gameOver;
    return state;
}

}  // namespace vh
