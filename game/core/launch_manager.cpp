/*
 * Runs a single coroutine from Start that seeds the sign-in preferences, then applies the display
 * settings and last requests the main menu, with a frame boundary between these steps.
 */
#include "game/core/launch_manager.hpp"

#include "engine/platform/application.hpp"
#include "engine/storage/preferences.hpp"
#include "game/core/scene_loading_manager.hpp"

namespace vh {

void LaunchManager::Start() {
    StartCoroutine(Launch());
}

Co LaunchManager::Launch() {
    co_await WaitSeconds(0.2f);
    // The first key marks the seeding as done, so a GoogleAutoLogin value stored later is not
    // overwritten at the next launch.
    if (Preferences::GetInt("FirstGoogleAutoLogin") == 0) {
        Preferences::SetInt("FirstGoogleAutoLogin", 1);
        Preferences::SetInt("GoogleAutoLogin", 1);
    }
    co_await EndOfFrame();
    SetSettings();
    co_await EndOfFrame();
    SceneLoadingManager::LoadScene("MainMenu");
}

void LaunchManager::SetSettings() {
    DisplaySettings& display = Application::Display();
    display.vsync = false;
    display.screenMaySleep = false;
    display.targetFrameRate = 60;
}

}  // namespace vh
