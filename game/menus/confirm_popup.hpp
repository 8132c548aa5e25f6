#pragma once
// The confirmation before a consequential action, from a request whose fields are
// separated by "|":
//   "shop|<item name>|<price text>"  buy a spear part ("250 coins", "5 super coins")
//   "coins|<amount>|<price>"         buy a pack of coins for super coins
//   "reset"                          reset all progress
// The popup asks in the generic template, "Buy"/"Reset" and "Close", in the player's
// language; a price text of another form is no request. The shop's is opened
// queued and closes the first popup of the list; the others close themselves.
#include <string>

namespace vh {

class GameObject;
class PopupManager;

class ConfirmPopup {
  public:
    // The popup, or none (logged) for a request it does not know.
    static GameObject* Build(PopupManager& popups, const std::string& request);
    // Each pays only while the balances still cover the price: another confirmation may
    // have spent them meanwhile.
    static void BuyShopItem(PopupManager& popups, const std::string& itemName);
    static void BuyCoinPack(PopupManager& popups, int amount, int price);
    // "Not enough coins!" or "Not enough super coins!" on top, with "Get coins" leading to
    // the popup that sells that currency.
    static void NotEnough(PopupManager& popups, bool superCoins);
};

}  // namespace vh
