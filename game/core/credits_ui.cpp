/*
 * Connects the credits popup's buttons to their code: the shared handlers under the "CreditsUI"
 * name, plus the promo-code one, which does nothing without a GameManager and its popup manager.
 */
#include "game/core/credits_ui.hpp"

#include "engine/ui/ui_actions.hpp"
#include "game/core/game_manager.hpp"
#include "game/menus/popup_manager.hpp"

namespace vh {

void CreditsUI::PromoCode() {
    if (GameManager::gm && GameManager::gm->popup) GameManager::gm->popup->Popup("promo", "", true);
}

void CreditsUI::RegisterActions() {
    RegisterShared("CreditsUI");
    UiActions::Register("CreditsUI.PromoCode", &CreditsUI::PromoCode);
}

}  // namespace vh
