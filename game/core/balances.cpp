/*
 * Changes both balances through one path that caps, stores and then shows them, so the saved
 * values and the navigation bar follow each change.
 */
#include "game/core/balances.hpp"

#include <algorithm>
#include <climits>

#include "engine/storage/preferences.hpp"
#include "game/core/game_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/menus/main_menu_manager.hpp"

namespace vh {

int Balances::CappedAdd(int balance, long long amount) {
    // The sum is made in long long, so it can pass INT_MAX before the clamp: 2147483647 + 5 stays
    // 2147483647, and 30 - 50 gives 0.
    return static_cast<int>(std::clamp(balance + amount, 0LL, static_cast<long long>(INT_MAX)));
}

bool Balances::CanAfford(Amount price) {
    const GameManager* gm = GameManager::gm.get();
    return !gm || (gm->coins >= price.coins && gm->superCoins >= price.superCoins);
}

void Balances::Earn(Amount amount) {
    GameManager* gm = GameManager::gm.get();
    if (!gm) return;
    gm->coins = CappedAdd(gm->coins, amount.coins);
    gm->superCoins = CappedAdd(gm->superCoins, amount.superCoins);
    StoreAndShow();
}

bool Balances::Spend(Amount price, Amount gain) {
    if (!CanAfford(price)) return false;
    // One net change stores and shows once. The price must be covered before the gain counts: 100
    // coins, price 100, gain 20 leaves 20.
    Earn({gain.coins - price.coins, gain.superCoins - price.superCoins});
    return true;
}

void Balances::Clear() {
    GameManager* gm = GameManager::gm.get();
    if (!gm) return;
    gm->coins = gm->superCoins = 0;
    StoreAndShow();
}

// Callers have already checked that the GameManager exists; it is used here without a test.
void Balances::StoreAndShow() {
    GameManager* gm = GameManager::gm.get();
    Preferences::SetInt("Coins", gm->coins);
    Preferences::SetInt("SuperCoins", gm->superCoins);
    if (gm->mm)
        gm->mm->RefreshNavbar();
    else if (gm->lm)
        gm->lm->RefreshNavbar();
}

}  // namespace vh
