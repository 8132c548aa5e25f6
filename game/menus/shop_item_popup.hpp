#pragma once
// The offer of the fork tip during a level: its price on "Placeholder/Buy/ItemPrice",
// "Buy" (it pays, owns and puts the fork on the spear in hand) and "Later"; both close the
// popup itself.
namespace vh {

class GameObject;
class PopupManager;

class ShopItemPopup {
  public:
    static constexpr const char* kItem = "1_fork";

    static GameObject* Build(PopupManager& popups);
    static void Buy(PopupManager& popups);
};

}  // namespace vh
