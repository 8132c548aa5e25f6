/*
 * Turns button presses of the main menu into animator states, category changes and popups.
 * RegisterActions binds each handler to a text name; the handlers keep no state and reach
 * MainMenuManager through the object they share with it. Whether a tab is open is known only from
 * the animator's bool.
 */
#include "game/menus/main_menu_ui.hpp"

#include "engine/anim/animator.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/ui_actions.hpp"
#include "game/core/game_manager.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/popup_manager.hpp"

namespace vh {

void MainMenuUI::Play() {
    SwitchTab("Levels");
}

void MainMenuUI::Shop() {
    SwitchTab("Shop");
}

void MainMenuUI::SwitchTab(const std::string& tab) {
    PlayUISFX();
    auto* menu = gameObject().GetComponent<MainMenuManager>();
    Animator* anim = menu ? menu->mainMenuAnim.get() : nullptr;
    // The click sound has already played by now, even when there is no menu or animator to switch.
    if (!anim) return;
    // Only the named bool is touched, so opening "Shop" does not close "Levels".
    if (!anim->GetBool(tab)) {
        anim->SetBool(tab, true);
        return;
    }
    // Done before the bool is cleared, so the video offer is up to date when the tab starts to
    // close.
    menu->RefreshBottom();
    anim->SetBool(tab, false);
}

void MainMenuUI::Options() {
    PlayUISFX();
    OpenPopup("options");
}

void MainMenuUI::Quit() {
    PlayUISFX();
    OpenPopup("quit");
}

void MainMenuUI::SelectCategory(const std::string& category) {
    PlayUISFX();
    if (auto* menu = gameObject().GetComponent<MainMenuManager>()) menu->SwitchCategory(category);
}

void MainMenuUI::BuyCoins() {
    PlayUISFX();
    OpenPopup("coins");
}

void MainMenuUI::BuySuperCoins() {
    PlayUISFX();
    OpenPopup("superCoins");
}

void MainMenuUI::Rate() {
    OpenPopup("rate");
}

void MainMenuUI::RegisterActions() {
    RegisterShared("MainMenuUI");
    UiActions::Register("MainMenuUI.Play", &MainMenuUI::Play);
    UiActions::Register("MainMenuUI.Shop", &MainMenuUI::Shop);
    UiActions::Register("MainMenuUI.SwitchTab", &MainMenuUI::SwitchTab);
    UiActions::Register("MainMenuUI.Options", &MainMenuUI::Options);
    UiActions::Register("MainMenuUI.Quit", &MainMenuUI::Quit);
    UiActions::Register("MainMenuUI.SelectCategory", &MainMenuUI::SelectCategory);
    UiActions::Register("MainMenuUI.BuyCoins", &MainMenuUI::BuyCoins);
    UiActions::Register("MainMenuUI.BuySuperCoins", &MainMenuUI::BuySuperCoins);
    UiActions::Register("MainMenuUI.Rate", &MainMenuUI::Rate);
}

}  // namespace vh
