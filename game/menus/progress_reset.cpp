/*
 * Erases the saved files, rewrites the stored settings and clears the balances, then asks for the
 * launch scene and destroys the object that carries the running managers. Without a running game
 * manager nothing at all is reset.
 */
#include "game/menus/progress_reset.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/preferences.hpp"
#include "game/core/balances.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/progress/levels_manager.hpp"
#include "game/progress/save_file.hpp"

namespace vh {

void ProgressReset::Run() {
    GameManager* gm = GameManager::gm.get();
    if (!gm) return;
    // With the balances of this frame, like every save.
    for (const char* file : {"LevelsData.os", "ItemsData.os"}) SaveFile(file).Remove();
    if (gm->levels) {
        // The bound is included: an index of 2 zeroes "Stage0Score", "Stage1Score" and
        // "Stage2Score".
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
    Balances::Clear();
    Log::Info("Progress reset; the game starts again");
    SceneLoadingManager::LoadScene("LaunchScene");
    // Destroyed last, because the level lookup above still reads the managers through gm.
    World::Current().Destroy(&gm->gameObject());
}

}  // namespace vh
