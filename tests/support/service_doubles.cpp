/*
 * Stands in for the platform's services, recording what the game asks and answering as the test
 * has scripted. Requests are noted at once, while answers are posted to PlatformCallbacks and
 * arrive only when those are run. Some posted answers point back to their double, so it must
 * outlive them.
 */
#include "tests/support/service_doubles.hpp"

#include "engine/services/platform_callbacks.hpp"

namespace vh::test {
namespace {
// The outcome is fixed when the request is made; a later change of reportsSucceed does not alter
// it.
void Answer(const GamesService::Done& done, bool success) {
    if (done) PlatformCallbacks::Post([done, success] { done(success); });
}
}  // namespace

void ScriptedGamesService::Authenticate(Done done) {
    ++signInRequests;
    PlatformCallbacks::Post([this, done] {
        // Read when the answer runs, so signInSucceeds can still be changed after the request.
        // signedIn is set first, so done already sees the new state.
        signedIn = signInSucceeds;
        if (done) done(signInSucceeds);
    });
}

void ScriptedGamesService::ShowLeaderboardUI(const std::string& board) {
    screens.push_back("leaderboard " + board);
}

void ScriptedGamesService::ReportProgress(const std::string& achievement, double percent,
                                          Done done) {
    // The cast drops the fraction: 99.9 is recorded as 99.
    reports.push_back("achievement " + achievement + " " + std::to_string(int(percent)));
    Answer(done, reportsSucceed);
}

void ScriptedGamesService::ReportScore(int64_t score, const std::string& board, Done done) {
    reports.push_back("score " + board + " " + std::to_string(score));
    Answer(done, reportsSucceed);
}

void ScriptedRewardedVideo::Show(const std::string&, std::function<void(RewardedResult)> onResult) {
    ++shown;
    RewardedResult result = RewardedResult::Finished;
    if (!results.empty()) {
        result = results.front();
        results.pop_front();
    }
    PlatformCallbacks::Post([onResult, result] { onResult(result); });
}

void RecordingSocialSdk::Init(std::function<void()> onInit, std::function<void(bool)> hide) {
    onHide = std::move(hide);
    PlatformCallbacks::Post([this, onInit] {
        initialized = initSucceeds;
        // Called even when initSucceeds is false; the caller has to ask IsInitialized.
        if (onInit) onInit();
    });
}

void RecordingSocialSdk::LogAppEvent(const std::string& name, std::optional<float>,
                                     const std::map<std::string, std::string>& parameters) {
    std::string line = name;
    // The map is walked in key order, so the line does not depend on the order of filling.
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    events.push_back(line);
}

ServiceDoubles::ServiceDoubles() : previous_(GameConfig::Current()) {
    PlatformServices::Use({&videos, &games, &social, &share});
    // Only the services section is replaced; the rest of the current configuration stays.
    GameConfig config = previous_;
    config.services = nlohmann::json::parse(R"({
        "ads": {"gameId": "test-game"},
        "leaderboards": [{"id": "board-stage-1", "title": "leaderboardStage1"},
                         {"id": "board-stage-2", "title": "leaderboardStage2"}],
        "achievements": [
            {"key": "achievement_welcome", "id": "id-welcome"},
            {"key": "achievement_first_blood", "id": "id-first-blood"},
            {"key": "achievement_1up", "id": "id-1up"}]})");
    GameConfig::SetCurrent(config);
}

ServiceDoubles::~ServiceDoubles() {
    // Unhooks the doubles before they are destroyed as members.
    PlatformServices::Use({});
    GameConfig::SetCurrent(previous_);
}

}  // namespace vh::test
