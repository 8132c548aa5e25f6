#include "game/services/google_play_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/serial/reflect.hpp"
#include "game/core/game_config.hpp"

namespace vh {

void GooglePlayManager::Initialize() {
    initialized = true;
    Log::Info("Games service initialized");
}

void GooglePlayManager::Login(OptionsUI*) {
    Log::Info("Games service sign-in is not available yet");
}

void GooglePlayManager::LogOut(OptionsUI*) {}

void GooglePlayManager::ShowLeaderboard(int) {
    Log::Info("The leaderboard is not available yet");
}

void GooglePlayManager::ShowAchievements() {
    Log::Info("The achievements screen is not available yet");
}

std::optional<std::string> GooglePlayManager::FindStageLeaderboard(int stage) const {
    const nlohmann::json& services = GameConfig::Current().services;
    auto boards = services.find("leaderboards");
    if (stage >= 0 && boards != services.end() && boards->is_array() &&
        stage < static_cast<int>(boards->size()) && (*boards)[stage].is_string())
        return (*boards)[stage].get<std::string>();
    Log::Info("Couldn't find leaderboard for stage: " + std::to_string(stage));
    return std::nullopt;
}

void GooglePlayManager::ReportScore(int64_t, const std::string&, std::function<void(bool)> done) {
    if (done) done(false);
}

void GooglePlayManager::Reflect(Reflector& r) {
    r.Field("initialized", initialized);
}

}  // namespace vh
