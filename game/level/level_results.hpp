#pragma once
// What the end of a level writes down: the stage's score with its leaderboard report, and
// the level's stored record (fewest tries, best score, completion).
#include <string>

namespace vh {

class LevelsManager;

// The Preferences key of a stage's score: the sum of its levels' best scores.
std::string StageScoreKey(int stageIndex);
// Adds the improvement of a level's best to its stage's score and stores it.
void AddToStageScore(int stageIndex, int amount);
// Signed in: reports the stage's score to the stage's leaderboard, when it has one.
void ReportStageScore(int stageIndex);

struct LevelOutcome {
    int levelNumber = 0;
    int tries = 0;
    int score = 0;
    bool record = false;     // the score beat the stored best
    bool completes = false;  // a win that opens the next level
};

// Writes the outcome into the stored record: the tries while the level is not completed
// yet and afterwards only fewer ones, the best on a record, completion on a completing
// win. Saves once when anything changed, so nothing waits in memory for a later save.
void RecordOutcome(LevelsManager& levels, const LevelOutcome& outcome);

}  // namespace vh
