#pragma once
// The games service: sign-in, leaderboards and achievements. The client behind it is the
// platform's (PlatformServices::Games()); on the desktop it is a local profile.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.hpp"

namespace vh {

class OptionsUI;

class GooglePlayManager : public Behaviour {
  public:
    bool initialized = false;

    // Sets the client up once; the first arrival in the main menu calls it. Signs in at
    // once when the player was signed in last time ("GoogleAutoLogin" 1).
    void Initialize();
    // Starts a sign-in unless signed in; `options` (may be none, may close meanwhile) is
    // refreshed when it succeeds. A failed sign-in changes nothing.
    void Login(OptionsUI* options);
    void LogOut(OptionsUI* options);
    // A negative stage opens every board.
    void ShowLeaderboard(int stage);
    void ShowAchievements();
    // The stage's board identifier, or none (logged) for a stage without one.
    std::optional<std::string> FindStageLeaderboard(int stage) const;
    // Reports a score; `done` receives the outcome later, on the main thread.
    void ReportScore(int64_t score, const std::string& board, std::function<void(bool)> done);

    // Button handlers for scene files: "GooglePlayManager.Login", ".LogOut",
    // ".ShowLeaderboard" (argument: the stage index, "" for every board), ".ShowAchievements".
    static void RegisterActions();
    void Reflect(Reflector& r) override;
};

}  // namespace vh
