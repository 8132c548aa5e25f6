#include "game/menus/main_menu_manager.hpp"

#include "engine/anim/animator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/progress/levels_manager.hpp"

namespace vh {

void MainMenuManager::Awake() {
    FindVariables();
}

void MainMenuManager::FindVariables() {
    mainMenuUI = gameObject().Find("MainMenuUI");
    mainMenuAnim = mainMenuUI ? mainMenuUI->GetComponent<Animator>() : nullptr;
}

void MainMenuManager::RefreshNavbar() {
    GameManager* gm = GameManager::gm.get();
    if (!mainMenuUI || !gm) return;
    for (auto [path, value] : {std::pair{"NavBar/Coins/CoinsText", gm->coins},
                               std::pair{"NavBar/SuperCoins/SuperCoinsText", gm->superCoins}})
        if (GameObject* o = mainMenuUI->Find(path))
            if (auto* label = o->GetComponent<Text>()) label->text = std::to_string(value);
}

void MainMenuManager::Start() {
    StartCoroutine(LoadVariables());
}

Co MainMenuManager::LoadVariables() {
    GameManager* gm = GameManager::gm.get();
    if (LevelsManager* levels = LevelsManager::Current()) {
        const Scene* scene = gameObject().scene();
        levels->stageParent =
            scene ? scene->Find("MainMenuUI/Levels/Holder/LevelSelection") : nullptr;
        levels->SpawnLevels();
    }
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

void MainMenuManager::Reflect(Reflector& r) {
    r.Field("mainMenuUI", mainMenuUI);
    r.Field("mainMenuAnim", mainMenuAnim);
}

}  // namespace vh
