#pragma once
// The currency popups. Their templates list rows under "Placeholder/IAPScroll/IAP"; a row
// has a "Price" button with "PriceText" and "Info/AmountText", which begins with the
// amount. A price of "Free" is paid by watching a rewarded video and is offered only
// while one is ready; any other price in the coins popup is in super coins. A popup
// shows one balance: "Placeholder/SuperCoins/SuperCoinsText" when it has that part,
// else "Placeholder/Coins/CoinsText".
namespace vh {

class GameObject;
class PopupManager;

class CurrencyPopups {
  public:
    static GameObject* Coins(PopupManager& popups);
    static GameObject* SuperCoins(PopupManager& popups);
    static GameObject* Promo(PopupManager& popups);
    static void RefreshAmount(GameObject* popup);
};

}  // namespace vh
