/*
 * Connects the game to the platform's games service for sign-in, boards, achievements and scores.
 * Initialize sets up the client and may sign in straight away. Login and LogOut keep three things
 * in step: the stored auto-login preference, the game manager's connected flag and the options
 * screen if one is given. Scene buttons reach the same methods through the actions registered at
 * the end.
 */
#include "game/services/google_play_manager.hpp"

#include <charconv>

#include "engine/core/log.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/services/platform_services.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/ui_actions.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/options_ui.hpp"
#include "game/services/service_config.hpp"

namespace vh {
namespace {
template <class F>
UiAction OnTarget(F f) {
    // Finds the manager on the action's target object; with no target, or none on it, the press
    // does nothing.
    return [f](GameObject* target, const std::string& argument) {
        if (auto* google = target ? target->GetComponent<GooglePlayManager>() : nullptr)
            f(*google, argument);
    };
}
}  // namespace

void GooglePlayManager::Initialize() {
    // The client must be set up before Login asks it whether the player is signed in.
    PlatformServices::Games().Initialize();
    Log::Info("Games service initialized");
    if (Preferences::GetInt("GoogleAutoLogin") == 1) Login(nullptr);
    // Says that the client was set up, not that the player is signed in; a sign-in may still be
    // waiting for its answer.
    initialized = true;
}

void GooglePlayManager::Login(OptionsUI* options) {
    GamesService& games = PlatformServices::Games();
    if (games.IsAuthenticated()) return;
    // The options popup may be closed before the answer comes.
    Ref<OptionsUI> screen(options);
    // The answer's handler holds only the screen reference, not this manager, so it does not
    // depend on the manager still existing.
    games.Authenticate([screen](bool success) {
        if (!success) {
            Log::Info("Games service sign-in did not succeed");
            return;
        }
        // Stored only after a success, so the next Initialize signs in by itself until LogOut sets
        // it back to 0.
        Preferences::SetInt("GoogleAutoLogin", 1);
        if (GameManager::gm) GameManager::gm->googleConnected = true;
        if (screen) screen->RefreshGoogleLogin(true);
    });
}

void GooglePlayManager::LogOut(OptionsUI* options) {
    GamesService& games = PlatformServices::Games();
    // When nobody is signed in, the preference is left as it was.
    if (!games.IsAuthenticated()) return;
    Preferences::SetInt("GoogleAutoLogin", 0);
    games.SignOut();
    if (GameManager::gm) GameManager::gm->googleConnected = false;
    if (options) options->RefreshGoogleLogin(false);
}

void GooglePlayManager::ShowLeaderboard(int stage) {
    if (stage < 0) {
        PlatformServices::Games().ShowLeaderboardUI("");
        return;
    }
    // A stage without a board opens nothing; the lookup has already logged it.
    if (std::optional<std::string> board = FindStageLeaderboard(stage))
        PlatformServices::Games().ShowLeaderboardUI(*board);
}

void GooglePlayManager::ShowAchievements() {
    PlatformServices::Games().ShowAchievementsUI();
}

std::optional<std::string> GooglePlayManager::FindStageLeaderboard(int stage) const {
    const auto& boards = ServiceConfig::Current().leaderboards;
    // The stage is the index into the configured list: with 3 boards, 0 to 2 are found and 3 is
    // not. The size is cast to int so that both sides of the comparison are signed.
    if (stage >= 0 && stage < static_cast<int>(boards.size())) return boards[stage].id;
    Log::Info("Couldn't find leaderboard for stage: " + std::to_string(stage));
    return std::nullopt;
}

void GooglePlayManager::ReportScore(int64_t score, const std::string& board,
                                    std::function<void(bool)> done) {
    PlatformServices::Games().ReportScore(score, board, std::move(done));
}

void GooglePlayManager::RegisterActions() {
    UiActions::Register("GooglePlayManager.Login",
                        OnTarget([](GooglePlayManager& g, auto&) { g.Login(nullptr); }));
    UiActions::Register("GooglePlayManager.LogOut",
                        OnTarget([](GooglePlayManager& g, auto&) { g.LogOut(nullptr); }));
    UiActions::Register("GooglePlayManager.ShowLeaderboard",
                        OnTarget([](GooglePlayManager& g, const std::string& argument) {
                            // Parsing leaves -1 in place when it finds no number, and
                            // ShowLeaderboard takes that as every board; "2" opens the board at
                            // index 2.
                            int stage = -1;  // "" or no number: every board
                            std::from_chars(argument.data(), argument.data() + argument.size(),
                                            stage);
                            g.ShowLeaderboard(stage);
                        }));
    UiActions::Register("GooglePlayManager.ShowAchievements", &GooglePlayManager::ShowAchievements);
}

void GooglePlayManager::Reflect(Reflector& r) {
    r.Field("initialized", initialized);
}

}  // namespace vh
