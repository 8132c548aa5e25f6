#include "game/menus/main_menu_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_actions.hpp"
#include "game/audio/music_manager.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/progress/levels_manager.hpp"

namespace vh {

void MainMenuManager::Start() {
    StartCoroutine(LoadVariables());
}

Co MainMenuManager::LoadVariables() {
    GameManager* gm = GameManager::gm.get();
    // The first menu of a run behind the loading scene gets time to warm up its screens.
    if (SceneLoadingManager::loading && gm && !gm->menuPreloaded) {
        co_await WaitSeconds(2.0f);
        gm->menuPreloaded = true;
        co_await EndOfFrame();
    } else {
        co_await EndOfFrame();
    }
    SceneLoadingManager::loaded = true;
    SceneLoadingManager::loading = false;
    co_await EndOfFrame();
    SceneLoadingManager::loaded = false;
    gm = GameManager::gm.get();
    if (gm && !gm->menuLoaded) {
        if (gm->popup) gm->popup->CheckDailyReward();
        gm->menuLoaded = true;
    }
}

void MainMenuManager::PlayLevel(const std::string& levelNumber) {
    int n = std::atoi(levelNumber.c_str());
    std::string scene = "Level_" + std::to_string(n);
    if (n < 1 || !world().scenes().CanLoad(scene)) {
        Log::Warning("Level button: no scene " + scene + " in the build");
        return;
    }
    GameManager* gm = GameManager::gm.get();
    if (gm && gm->sound) gm->sound->PlaySfx("UISFX", 1);
    if (gm && gm->music && gm->levels)
        gm->music->ChangeMusicArray("Stage" +
                                    std::to_string(gm->levels->FindStageIndexByNumber(n) + 1));
    SceneLoadingManager::LoadScene(scene);
}

void MainMenuManager::RegisterActions() {
    UiActions::Register("MainMenuManager.PlayLevel", &MainMenuManager::PlayLevel);
}

}  // namespace vh
