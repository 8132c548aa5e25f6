/*
 * Arithmetic on a balance and the save that follows a change; callers set the GameManager's fields
 * first, since StoreAndShowBalances only writes out what they hold.
 */
#include "game/core/balances.hpp"

#include <algorithm>
#include <climits>

#include "game/core/game_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/menus/main_menu_manager.hpp"

namespace vh {

// The sum is formed in long long, so INT_MAX + 1 does not wrap before it is cut to INT_MAX; 5 +
// (-8) gives 0.
int CappedAdd(int balance, long long amount) {
    return static_cast<int>(std::clamp(balance + amount, 0LL, static_cast<long long>(INT_MAX)));
}

void StoreAndShowBalances() {
    GameManager* gm = GameManager::gm.get();
    if (!gm) return;
    gm->SaveCoins();
    if (gm->mm)
        gm->mm->RefreshNavbar();
    else if (gm->lm)
        gm->lm->RefreshNavbar();
}

}  // namespace vh
