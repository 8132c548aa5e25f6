/*
 * Keeps two stores up to date when a level ends: stage totals in Preferences and the level's own
 * record in LevelsManager.
 */
#include "game/level/level_results.hpp"

#include <cstdint>

#include "engine/core/log.hpp"
#include "engine/storage/preferences.hpp"
#include "game/core/game_manager.hpp"
#include "game/progress/levels_manager.hpp"
#include "game/services/google_play_manager.hpp"

namespace vh {

std::string StageScoreKey(int stageIndex) {
    return "Stage" + std::to_string(stageIndex) + "Score";
}

// Adds to the stored total, so the caller must pass the improvement and not the full score, or
// earlier points would count twice.
void AddToStageScore(int stageIndex, int amount) {
    const std::string key = StageScoreKey(stageIndex);
    Preferences::SetInt(key, Preferences::GetInt(key) + amount);
}

// Reads the total back from Preferences, so AddToStageScore has to run first for the new points to
// be included.
void ReportStageScore(int stageIndex) {
    GameManager* gm = GameManager::gm.get();
    if (!gm || !gm->googleConnected || !gm->google) return;
    std::optional<std::string> board = gm->google->FindStageLeaderboard(stageIndex);
    if (!board) return;
    const int64_t score = Preferences::GetInt(StageScoreKey(stageIndex));
    // The callback captures nothing and may run after this function has returned. A failed report
    // is logged and not repeated here.
    gm->google->ReportScore(score, *board, [](bool success) {
        Log::Info(std::string("Leaderboard update: ") + (success ? "True" : "False"));
    });
}

void RecordOutcome(LevelsManager& levels, const LevelOutcome& outcome) {
    LevelInfo* stored = levels.StoredLevel(outcome.levelNumber);
    if (!stored) return;
    bool changed = false;
    // Must come before completion is set below: a first win then takes its own tries even if an
    // earlier loss used fewer. With 4 stored and 6 now, an uncompleted level gets 6 and a
    // completed one keeps 4.
    if (!stored->completed || outcome.tries < stored->levelMinTries) {
        changed = stored->levelMinTries != outcome.tries;
        stored->levelMinTries = outcome.tries;
    }
    // A win completes the level even below the best: a boss first lost with a high score
    // and won later with a lower one must still open the next level.
    if (outcome.completes && !stored->completed) {
        stored->completed = true;
        changed = true;
    }
    if (outcome.record) {
        stored->levelHighScore = outcome.score;
        changed = true;
    }
    if (changed) levels.Save();
}

}  // namespace vh
