#include "game/gameplay/achievements.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/preferences.hpp"
#include "game/core/game_manager.hpp"

namespace vh {

void ReportAchievement(const std::string& key) {
    GameManager* gm = GameManager::gm.get();
    if (Preferences::GetInt(key) != 0 || !gm || !gm->googleConnected) return;
    // The games-service stand-in completes every report at once.
    Log::Info("Achievement reported: " + key);
    Preferences::SetInt(key, 1);
}

}  // namespace vh
