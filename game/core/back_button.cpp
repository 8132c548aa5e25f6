/*
 * Gives each press of Escape to a single receiver, the first that applies: a covering overlay,
 * then the main menu or the level. A press during a scene change, or without a GameManager and its
 * popup manager, is dropped. In the menu, timesPressed carries the state from one press to the
 * next, so that the press after the quit question quits.
 */
#include "game/core/back_button.hpp"

#include "engine/anim/animator.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/services/profile_screen.hpp"
#include "engine/services/rewarded_video_overlay.hpp"
#include "engine/ui/button.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/main_menu_ui.hpp"
#include "game/menus/popup_manager.hpp"

namespace vh {
namespace {
// A close button the overlay shows, or nullptr.
Button* ShownCloseButton(const Ref<Button>& close) {
    Button* button = close.get();
    return button && button->gameObject().activeInHierarchy() ? button : nullptr;
}
}  // namespace

bool BackButton::TakenByOverlay() {
    // The video lies above everything, the profile's screens too.
    Button* close = nullptr;
    // Finding the overlay's component is enough to claim the key, even when no close button is
    // showing. The profile is looked for only when there is no video, so one press never closes
    // both.
    if (auto* video = world().FindComponent<RewardedVideoOverlay>())
        close = ShownCloseButton(video->closeButton);
    else if (auto* profile = world().FindComponent<ProfileScreen>())
        close = ShownCloseButton(profile->closeButton);
    else
        return false;
    if (close) close->Click();
    return true;
}

void BackButton::Update() {
    if (!world().input.KeyWentDown("Escape")) return;
    if (TakenByOverlay()) return;
    // Behind the loading screen a pause would stop the warm-up that ends it.
    if (SceneLoadingManager::changingScene) return;
    GameManager* gm = GameManager::gm.get();
    if (!gm || !gm->popup) return;
    if (gm->mm)
        InMainMenu(*gm);
    else if (gm->lm)
        InLevel(*gm);
}

void BackButton::InMainMenu(GameManager& gm) {
    PopupManager& popups = *gm.popup;
    // With the quit question open, OpenCount is above 0 too; the test of timesPressed lets the
    // second press pass on to Quit instead of closing the question. First press: the popup opens
    // and the count goes from 0 to 1. Second press: this branch is skipped and the game quits.
    if (popups.OpenCount() > 0 && timesPressed == 0) {
        popups.ClosePopup(popups.mostRecentPopup.get());
        return;
    }
    MainMenuManager& menu = *gm.mm;
    auto* handlers = menu.gameObject().GetComponent<MainMenuUI>();
    if (handlers && menu.mainMenuAnim && menu.mainMenuAnim->GetBool("Shop")) {
        handlers->Shop();
        return;
    }
    if (timesPressed != 0) {
        Application::Quit();
        return;
    }
    popups.Popup("quit");
    ++timesPressed;
}

void BackButton::InLevel(GameManager& gm) {
    PopupManager& popups = *gm.popup;
    // An open popup takes the key first, so closing it leaves the pause state to a later press.
    // Once the level is over the key goes to Resume, never to Pause.
    if (popups.OpenCount() > 0)
        popups.ClosePopup(popups.mostRecentPopup.get());
    else if (gm.paused || gm.lm->gameOver)
        gm.Resume();
    else
        gm.Pause();
}

void BackButton::Reflect(Reflector& r) {
    r.Field("timesPressed", timesPressed);
}

}  // namespace vh
