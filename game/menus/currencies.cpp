/*
 * Saves the coins first, then redraws at most one navigation bar; without a game manager it does
 * nothing.
 */
#include "game/menus/currencies.hpp"

#include "game/core/game_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/menus/main_menu_manager.hpp"

namespace vh {

void StoreAndShowCurrencies() {
    GameManager* gm = GameManager::gm.get();
    if (!gm) return;
    gm->SaveCoins();
    if (gm->mm)
        gm->mm->RefreshNavbar();
    else if (gm->lm)
        gm->lm->RefreshNavbar();
}

}  // namespace vh
