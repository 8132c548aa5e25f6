/*
 * Deletes the save files, puts the stored scores, choices and balances back to their starting
 * values, and then hands over to the launch scene. The manager object is destroyed last, because
 * the steps before it still read the level layout and save the balances through it.
 */
#include "game/menus/progress_reset.hpp"

#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/progress/levels_manager.hpp"

namespace vh {

void ProgressReset::Run() {
    GameManager* gm = GameManager::gm.get();
    if (!gm) return;
    for (const char* file : {"LevelsData.os", "ItemsData.os"}) {
        const std::filesystem::path path = DataFolder::PathOf(file);
        if (path.empty()) continue;
        std::error_code ec;
        std::filesystem::remove(path, ec);  // a missing file is no error
        if (ec)
            Log::Warning("Progress reset: " + path.string() +
                         " cannot be deleted: " + ec.message());
    }
    if (gm->levels) {
        // The last level's zero-based stage index bounds the loop: with 30 levels per stage, a
        // lastLevel of 60 gives 1, so Stage0Score and Stage1Score are cleared. A lastLevel below 1
        // gives -1 and the loop does not run.
        const int lastStage = gm->levels->FindStageIndexByNumber(gm->levels->lastLevel);
        for (int i = 0; i <= lastStage; ++i)
            Preferences::SetInt("Stage" + std::to_string(i) + "Score", 0);
    }
    Preferences::SetString("spearTip", "1_default");
    Preferences::SetString("spearHandle", "2_default");
    Preferences::SetString("spearEnd", "3_default");
    Preferences::SetString("Music", "Stage1");
    Preferences::SetString("LastOpened", "");
    Preferences::SetInt("DaysInRow", 0);
    gm->coins = gm->superCoins = 0;
    gm->SaveCoins();
    Log::Info("Progress reset; the game starts again");
    SceneLoadingManager::LoadScene("LaunchScene");
    World::Current().Destroy(&gm->gameObject());
}

}  // namespace vh
