/*
 * Pays out a coin once and records it in the level's progress. Pickup marks the coin, credits the
 * balance, gives the visible and audible feedback, and has Remember store the collection before
 * the object is destroyed. Awake removes a coin whose pickedUp is already true.
 */
#include "game/gameplay/coin_pickup.hpp"

#include <cctype>

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/balances.hpp"
#include "game/core/game_manager.hpp"
#include "game/gameplay/spear_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/progress/levels_manager.hpp"

namespace vh {
namespace {
// Zero-based place of the digit: in "Coin (3)" the character at index 6 is '3'.
constexpr size_t kNumberAt = 6;
const Color kRewardColor = Color::Rgba255(249, 243, 8, 255);
}  // namespace

void CoinPickup::Awake() {
    if (pickedUp) world().Destroy(&gameObject());
}

void CoinPickup::Pickup() {
    // Keeps a second touch from paying the reward again.
    if (pickedUp) return;
    pickedUp = true;
    LevelManager* lm = LevelManager::Current();
    // An own level's coins show their worth but pay nothing: a level built for coins,
    // played again and again, would pay without end.
    if (!lm || !lm->workshopLevel) Balances::Earn({reward, 0});
    if (auto* anim = gameObject().GetComponent<Animator>()) anim->SetBool("Pickup", true);
    SoundManager::Play("Coin");
    if (lm) {
        SpearManager* sm = lm->sm.get();
        // Without a spear manager the indicator appears at the coin itself.
        lm->Indicator(reward, sm ? sm->SpearPosition() : transform().Position().xy(), kRewardColor);
    }
    Remember();
    world().Destroy(&gameObject());
}

void CoinPickup::Remember() {
    LevelManager* lm = LevelManager::Current();
    LevelsManager* levels = LevelsManager::Current();
    if (!lm || !levels || lm->workshopLevel) return;
    const std::string& name = gameObject().name;
    // "Coin (3)" gives 3 and sets the flag at index 2 below. A bare "Coin" is too short and gives
    // 0, which ends in the warning.
    int number =
        name.size() > kNumberAt && std::isdigit(static_cast<unsigned char>(name[kNumberAt]))
            ? name[kNumberAt] - '0'
            : 0;
    // The copy shares its flags with the stored level.
    LevelInfo info = levels->FindLevelByNumber(lm->levelNumber);
    if (number < 1 || !info.coinsInfo || number > static_cast<int>(info.coinsInfo->size())) {
        Log::Warning("Coin \"" + name +
                     "\" has no coin number in its record; its collection is not remembered");
        return;
    }
    (*info.coinsInfo)[number - 1] = true;
    levels->Save();
}

void CoinPickup::Reflect(Reflector& r) {
    r.Field("reward", reward);
    r.Field("pickedUp", pickedUp);
}

}  // namespace vh
