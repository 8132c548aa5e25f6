#pragma once
// What the game asks of a games-services client: sign-in, leaderboards, achievements.
// The phone build puts the platform's client behind it; the desktop has a local profile.
// Every completion runs once, on a later frame.
#include <cstdint>
#include <functional>
#include <string>

namespace vh {

class GamesService {
  public:
    using Done = std::function<void(bool success)>;

    virtual ~GamesService() = default;

    // Sets the client up with its default configuration and makes it the active one.
    virtual void Initialize() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Done done) = 0;
    virtual void SignOut() = 0;
    // board "" opens every board.
    virtual void ShowLeaderboardUI(const std::string& board) = 0;
    virtual void ShowAchievementsUI() = 0;
    // percent 100 unlocks.
    virtual void ReportProgress(const std::string& achievement, double percent, Done done) = 0;
    virtual void ReportScore(int64_t score, const std::string& board, Done done) = 0;
};

}  // namespace vh
