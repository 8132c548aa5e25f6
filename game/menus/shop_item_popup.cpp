#include "game/menus/shop_item_popup.hpp"

#include "game/core/game_manager.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/menus/popup_parts.hpp"
#include "game/progress/items_manager.hpp"

namespace vh {

GameObject* ShopItemPopup::Build(PopupManager& popups) {
    GameObject* popup = popups.Copy(popups.shopItemPopup);
    if (!popup) return nullptr;
    GameManager* gm = GameManager::gm.get();
    const ItemInfo* item = gm && gm->im ? gm->im->GetItemByName(kItem) : nullptr;
    if (item) SetPopupText(*popup, "Placeholder/Buy/ItemPrice", std::to_string(item->price));
    OnPopupClick(*popup, "Placeholder/Later", popups.Closing(*popup, true));
    return popup;
}

}  // namespace vh
