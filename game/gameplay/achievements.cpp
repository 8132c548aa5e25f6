/*
 * Reports an achievement at 100 percent and uses the preference stored under the same key as the
 * record that the service accepted it, so later calls stop at once.
 */
#include "game/gameplay/achievements.hpp"

#include "engine/core/log.hpp"
#include "engine/services/platform_services.hpp"
#include "engine/storage/preferences.hpp"
#include "game/services/service_config.hpp"

namespace vh {

void ReportAchievement(const std::string& key) {
    GamesService& games = PlatformServices::Games();
    if (Preferences::GetInt(key) != 0 || !games.IsAuthenticated()) return;
    const AchievementConfig* achievement = ServiceConfig::Current().Achievement(key);
    if (!achievement) {
        Log::Warning("Achievement " + key + " has no identifier in config.json; not reported");
        return;
    }
    // The key is captured by value because the callback may run after the caller's string is gone.
    games.ReportProgress(achievement->id, 100.0, [key](bool success) {
        if (!success) {
            Log::Info("Achievement " + key + " was not reported; it stays open");
            return;
        }
        Log::Info("Achievement reported: " + key);
        Preferences::SetInt(key, 1);
    });
}

}  // namespace vh
