#pragma once
// Doubles of the phone's services with scripted outcomes. Answers come on a later frame,
// as from the real SDKs. ServiceDoubles puts them in place (with identifiers for them in
// the configuration) for as long as it lives.
#include <deque>
#include <string>
#include <vector>

#include "engine/services/platform_services.hpp"
#include "game/core/game_config.hpp"

namespace vh::test {

class ScriptedGamesService : public GamesService {
  public:
    bool initialized = false;
    bool signedIn = false;
    bool signInSucceeds = true;
    bool reportsSucceed = true;
    int signInRequests = 0;
    std::vector<std::string> reports;  // "achievement <id> <percent>", "score <board> <score>"
    std::vector<std::string> screens;  // "leaderboard <board>", "achievements"

    void Initialize() override { initialized = true; }
    bool IsAuthenticated() const override { return signedIn; }
    void Authenticate(Done done) override;
    void SignOut() override { signedIn = false; }
    void ShowLeaderboardUI(const std::string& board) override;
    void ShowAchievementsUI() override { screens.push_back("achievements"); }
    void ReportProgress(const std::string& achievement, double percent, Done done) override;
    void ReportScore(int64_t score, const std::string& board, Done done) override;
};

class ScriptedRewardedVideo : public RewardedVideo {
  public:
    bool ready = true;
    std::deque<RewardedResult> results;  // the next videos' outcomes; Finished when empty
    int shown = 0;
    std::string initializedWith;  // the game id

    bool IsSupported() const override { return true; }
    void Initialize(const std::string& gameId, bool) override { initializedWith = gameId; }
    bool IsReady(const std::string&) const override { return ready; }
    void Show(const std::string& placement, std::function<void(RewardedResult)> onResult) override;
};

class RecordingSocialSdk : public SocialSdk {
  public:
    bool initialized = false;
    bool initSucceeds = true;
    int activations = 0;
    std::vector<std::string> events;   // "<name> <key>=<value> ..."
    std::function<void(bool)> onHide;  // as the SDK was given it

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInit, std::function<void(bool)> hide) override;
    void ActivateApp() override { ++activations; }
    void LogAppEvent(const std::string& name, std::optional<float> value,
                     const std::map<std::string, std::string>& parameters) override;
};

class RecordingShareSheet : public ShareSheet {
  public:
    std::vector<ShareRequest> shared;
    void ShareScreenshot(const ShareRequest& request) override { shared.push_back(request); }
};

class ServiceDoubles {
  public:
    ServiceDoubles();
    ~ServiceDoubles();

    ScriptedGamesService games;
    ScriptedRewardedVideo videos;
    RecordingSocialSdk social;
    RecordingShareSheet share;

  private:
    GameConfig previous_;
};

}  // namespace vh::test
