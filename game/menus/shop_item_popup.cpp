/*
 * Builds the offer popup and carries out its purchase. Pressing "Buy" runs the purchase first and
 * closes the popup afterwards; the purchase itself goes through the items manager, which pays,
 * saves and selects.
 */
#include "game/menus/shop_item_popup.hpp"

#include "game/core/game_manager.hpp"
#include "game/gameplay/spear_manager.hpp"
#include "game/menus/confirm_popup.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/progress/items_manager.hpp"
#include "game/ui/ui_parts.hpp"

namespace vh {
namespace {

const ItemInfo* Offered() {
    GameManager* gm = GameManager::gm.get();
    return gm && gm->im ? gm->im->GetItemByName(ShopItemPopup::kItem) : nullptr;
}

}  // namespace

GameObject* ShopItemPopup::Build(PopupManager& popups) {
    GameObject* popup = popups.Copy(popups.shopItemPopup);
    if (!popup) return nullptr;
    // Without the item in the catalogue the price keeps the template's text.
    if (const ItemInfo* item = Offered())
        SetPartText(*popup, "Placeholder/Buy/ItemPrice", std::to_string(item->price));
    // The button is pressed long after this call returns, so it holds a Ref that is tested before
    // use.
    Ref<PopupManager> self(&popups);
    OnPartClick(*popup, "Placeholder/Buy", popups.Closing(*popup, true, [self] {
        if (self) Buy(*self);
    }));
    OnPartClick(*popup, "Placeholder/Later", popups.Closing(*popup, true));
    return popup;
}

void ShopItemPopup::Buy(PopupManager& popups) {
    // With an unknown item ruled out here, a false from BuyItem below means the balance was too
    // small.
    if (!Offered()) return;
    // The balance was enough when the offer came; it is checked again as it is paid.
    if (!GameManager::gm->im->BuyItem(kItem)) {
        ConfirmPopup::NotEnough(popups, false);
        return;
    }
    // Buying changes the stored selection; a spear already in the level has to be told of it.
    if (SpearManager* spears = SpearManager::Current()) {
        spears->RefreshSpear();
        spears->SetUpSpear(false);
    }
}

}  // namespace vh
