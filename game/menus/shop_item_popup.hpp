#pragma once
// The offer of the fork tip during a level: its price on "Placeholder/Buy/ItemPrice",
// "Buy" and "Later"; both close the popup itself.
namespace vh {

class GameObject;
class PopupManager;

class ShopItemPopup {
  public:
    static constexpr const char* kItem = "1_fork";

    static GameObject* Build(PopupManager& popups);
};

}  // namespace vh
