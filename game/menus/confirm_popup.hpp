#pragma once
// The confirmation before a consequential action, from a request whose fields are
// separated by "|":
//   "coins|<amount>|<price>"  buy a pack of coins for super coins
//   "reset"                   reset all progress
// The popup asks in the generic template, "Buy"/"Reset" and "Close", and closes itself.
#include <string>

namespace vh {

class GameObject;
class PopupManager;

class ConfirmPopup {
  public:
    // The popup, or none (logged) for a request it does not know.
    static GameObject* Build(PopupManager& popups, const std::string& request);
    // Pays a coin pack, unless the balance no longer covers it: another confirmation
    // may have spent it meanwhile.
    static void BuyCoinPack(PopupManager& popups, int amount, int price);
    static void NotEnoughSuperCoins(PopupManager& popups);
};

}  // namespace vh
