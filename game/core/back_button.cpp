#include "game/core/back_button.hpp"

#include "engine/platform/application.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "game/core/game_manager.hpp"
#include "game/gameplay/open_popups.hpp"
#include "game/level/level_manager.hpp"
#include "game/menus/main_menu_manager.hpp"
#include "game/menus/popup_manager.hpp"

namespace vh {

void BackButton::Update() {
    if (!world().input.KeyWentDown("Escape")) return;
    GameManager* gm = GameManager::gm.get();
    if (!gm) return;
    if (gm->mm)
        InMainMenu();
    else if (gm->lm)
        InLevel();
}

// Closing popups and the shop comes with those screens; the quit question is asked for.
void BackButton::InMainMenu() {
    if (OpenPopupCount() > 0 && timesPressed == 0) return;
    if (timesPressed != 0) {
        Application::Quit();
        return;
    }
    if (GameManager::gm->popup) GameManager::gm->popup->Popup("quit");
    ++timesPressed;
}

void BackButton::InLevel() {
    GameManager& gm = *GameManager::gm;
    if (OpenPopupCount() > 0) return;
    if (gm.paused || gm.lm->gameOver)
        gm.Resume();
    else
        gm.Pause();
}

void BackButton::Reflect(Reflector& r) {
    r.Field("timesPressed", timesPressed);
}

}  // namespace vh
