#pragma once
// Handlers of the main menu's buttons, on the menu's controller object: the two tabs
// (level selection and shop) that the menu's animator opens and closes, the shop's
// categories, and the popups of the menu (options, quit, coins, super coins, rate).
#include <string>

#include "game/ui/ui_handlers.hpp"

namespace vh {

class MainMenuUI : public UiHandlers {
  public:
    void Play();
    void Shop();
    // Opens the tab of that animator bool ("Levels", "Shop"), or closes it when open; a
    // closing tab redraws the bottom bar.
    void SwitchTab(const std::string& tab);
    void Options();
    void Quit();
    void SelectCategory(const std::string& category);
    void BuyCoins();
    void BuySuperCoins();
    // No sound of its own.
    void Rate();

    static void RegisterActions();
};

}  // namespace vh
