/*
 * Each press looks up GameManager::gm or LevelManager::Current() afresh, so a handler copes with a
 * level or manager that is not there. Scene changes go by name through SceneLoadingManager, and
 * questions of money or settings go through OpenPopup. Start runs apart from the buttons and links
 * this scene's icons to the shared music and sound managers. RegisterActions and Reflect hold the
 * strings by which scene data finds the handlers and fields.
 */
#include "game/level/level_ui.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_actions.hpp"
#include "game/audio/music_manager.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/menus/popup_manager.hpp"
#include "game/progress/levels_manager.hpp"
#include "game/services/google_play_manager.hpp"

namespace vh {
// The icon is assigned before the refresh, so that the refresh can reach this level's icon. Music
// and sound are handled apart: a missing manager or icon on one side leaves the other working.
void LevelUI::Start() {
    GameManager* gm = GameManager::gm.get();
    if (!gm) return;
    if (gm->music && musicIcon) {
        gm->music->musicIcon = musicIcon;
        gm->music->RefreshIcons();
    }
    if (gm->sound && soundIcon) {
        gm->sound->soundIcon = soundIcon;
        gm->sound->RefreshIcons();
    }
}

void LevelUI::Pause() {
    PlayUISFX();
    if (GameManager::gm) GameManager::gm->Pause();
}

void LevelUI::Resume() {
    PlayUISFX();
    if (GameManager::gm) GameManager::gm->Resume();
}

void LevelUI::Continue() {
    PlayUISFX();
    LevelManager* level = LevelManager::Current();
    if (!level) return;
    // The next scene is found by number alone: level 4 leads to "Level_5". The name is built
    // before the check because the log line uses it too.
    const std::string next = "Level_" + std::to_string(level->levelNumber + 1);
    if (!level->NextLevelPlayable()) {
        Log::Info("Continue: " + next + " is locked or not in this build");
        return;
    }
    SceneLoadingManager::LoadScene(next);
}

void LevelUI::Restart() {
    PlayUISFX();
    // Restarting loads the active scene again by its name; with no active scene, the one holding
    // this object is used instead.
    const Scene* active = world().scenes().GetActiveScene();
    if (!active) active = gameObject().scene();
    if (active) SceneLoadingManager::LoadScene(active->name());
}

void LevelUI::Options() {
    PlayUISFX();
    OpenPopup("options");
}

void LevelUI::MainMenu() {
    PlayUISFX();
    const LevelManager* level = LevelManager::Current();
    SceneLoadingManager::LoadScene(level ? level->MenuScene() : "MainMenu");
}

void LevelUI::ShareScore() {
    // The coroutine is started on the level manager, not on this object, so it runs as the level's
    // own.
    if (LevelManager* level = LevelManager::Current()) level->StartCoroutine(level->Share());
}

void LevelUI::OpenLeaderboard() {
    PlayUISFX();
    GameManager* gm = GameManager::gm.get();
    if (!gm || !gm->google) return;
    LevelManager* level = LevelManager::Current();
    // A press while signed out only starts the login and does not go on to the leaderboard. The
    // board is chosen by stage index, not level number, hence the conversion; connected but
    // without a level or level list, the press does nothing more.
    if (!gm->googleConnected)
        gm->google->Login(nullptr);
    else if (level && gm->levels)
        gm->google->ShowLeaderboard(gm->levels->FindStageIndexByNumber(level->levelNumber));
}

void LevelUI::OpenAchievements() {
    PlayUISFX();
    GameManager* gm = GameManager::gm.get();
    if (!gm || !gm->google) return;
    if (gm->googleConnected)
        gm->google->ShowAchievements();
    else
        gm->google->Login(nullptr);
}

void LevelUI::BuyCoins() {
    PlayUISFX();
    OpenPopup("coins");
}

void LevelUI::BuySuperCoins() {
    PlayUISFX();
    OpenPopup("superCoins");
}

void LevelUI::RegisterActions() {
    // These strings must match the ones in the scene files, so renaming one here means changing
    // the scenes too.
    RegisterShared("LevelUI");
    UiActions::Register("LevelUI.Pause", &LevelUI::Pause);
    UiActions::Register("LevelUI.Resume", &LevelUI::Resume);
    UiActions::Register("LevelUI.Continue", &LevelUI::Continue);
    UiActions::Register("LevelUI.Restart", &LevelUI::Restart);
    UiActions::Register("LevelUI.Options", &LevelUI::Options);
    UiActions::Register("LevelUI.MainMenu", &LevelUI::MainMenu);
    UiActions::Register("LevelUI.ShareScore", &LevelUI::ShareScore);
    UiActions::Register("LevelUI.OpenLeaderboard", &LevelUI::OpenLeaderboard);
    UiActions::Register("LevelUI.OpenAchievements", &LevelUI::OpenAchievements);
    UiActions::Register("LevelUI.BuyCoins", &LevelUI::BuyCoins);
    UiActions::Register("LevelUI.BuySuperCoins", &LevelUI::BuySuperCoins);
}

void LevelUI::Reflect(Reflector& r) {
    r.Field("musicIcon", musicIcon);
    r.Field("soundIcon", soundIcon);
}

}  // namespace vh
