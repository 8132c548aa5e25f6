/*
 * Asks the game manager's popup manager for its count and gives 0 while either is absent.
 */
#include "game/gameplay/open_popups.hpp"

#include "game/core/game_manager.hpp"
#include "game/menus/popup_manager.hpp"

namespace vh {

int OpenPopupCount() {
    GameManager* gm = GameManager::gm.get();
    return gm && gm->popup ? gm->popup->OpenCount() : 0;
}

}  // namespace vh
