#pragma once
// The outside services' identifiers, from the "services" section of assets/config.json:
//   "ads": {"gameId": "...", "placement": "rewardedVideo", "testMode": false}
//   "leaderboards": [{"id": "...", "title": "<language key>"}, ...]   one per stage index
//   "achievements": [{"key": "achievement_welcome", "id": "...", "title": "<language key>",
//                     "description": "<language key>"}, ...]
// An entry of the wrong shape is logged once and left out.
#include <string>
#include <vector>

namespace vh {

struct LeaderboardConfig {
    std::string id, title;
};

struct AchievementConfig {
    std::string key;  // also its preference flag
    std::string id, title, description;
};

struct ServiceConfig {
    std::string adsGameId;
    std::string rewardedPlacement = "rewardedVideo";
    bool adsTestMode = false;
    std::vector<LeaderboardConfig> leaderboards;
    std::vector<AchievementConfig> achievements;

    // Read from the configuration in use (again whenever that changes).
    static const ServiceConfig& Current();
    const AchievementConfig* Achievement(const std::string& key) const;
};

}  // namespace vh
