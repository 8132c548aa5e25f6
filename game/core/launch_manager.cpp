#include "game/core/launch_manager.hpp"

#include "engine/platform/application.hpp"
#include "engine/storage/preferences.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/menus/main_menu_manager.hpp"

namespace vh {

namespace {
const std::string kMenuScene = "MainMenu";
const std::string kLaunchScene = "LaunchScene";
}  // namespace

void LaunchManager::Start() {
    // The menu's pictures decode while the launch and the loading screen play; the menu
    // also shows this scene's lasting objects (the level buttons).
    SceneLoadingManager::PrefetchPictures(kMenuScene, "shop", MainMenuManager::ShopSprites);
    SceneLoadingManager::PrefetchPictures(kLaunchScene);
    StartCoroutine(Launch());
}

Co LaunchManager::Launch() {
    co_await WaitSeconds(0.2f);
    if (Preferences::GetInt("FirstGoogleAutoLogin") == 0) {
        Preferences::SetInt("FirstGoogleAutoLogin", 1);
        Preferences::SetInt("GoogleAutoLogin", 1);
    }
    co_await EndOfFrame();
    SetSettings();
    co_await EndOfFrame();
    SceneLoadingManager::LoadScene(kMenuScene);
}

void LaunchManager::SetSettings() {
    DisplaySettings& display = Application::Display();
    display.vsync = false;
    display.screenMaySleep = false;
    display.targetFrameRate = 60;
}

}  // namespace vh
