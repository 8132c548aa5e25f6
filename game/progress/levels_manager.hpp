#pragma once
// The level data set: stages, their levels with star thresholds, and the player's results
// per level. Level numbers are global and 1-based; stage and level indexes are 0-based.
// The data set comes from the scene, or from levels/levels.json when the scene sets none.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {

// One flag per coin of a level, in coin-number order. Shared: a copied LevelInfo changes
// the stored level's flags.
using CoinFlags = std::shared_ptr<std::vector<bool>>;

struct LevelInfo {
    int levelNr = 0;
    int levelMinTries = 0;
    int levelHighScore = 0;
    int star1Threshold = 0;
    int star2Threshold = 0;
    int star3Threshold = 0;
    bool completed = false;
    CoinFlags coinsInfo;  // none until the level has been started once

    void Reflect(Reflector& r) {
        r.Field("levelNr", levelNr);
        r.Field("levelMinTries", levelMinTries);
        r.Field("levelHighScore", levelHighScore);
        r.Field("star1Threshold", star1Threshold);
        r.Field("star2Threshold", star2Threshold);
        r.Field("star3Threshold", star3Threshold);
        r.Field("completed", completed);
    }
};

struct StageInfo {
    int stageNr = 0;
    std::vector<LevelInfo> levels;

    void Reflect(Reflector& r) {
        r.Field("stageNr", stageNr);
        r.Field("levels", levels);
    }
};

class LevelsManager : public Behaviour {
  public:
    std::vector<StageInfo> stages;
    int levelsPerStage = 30;
    int lastLevel = 30;
    // Raised after every Save; the results file itself is written by the save-file store.
    Event<> saved;

    void Awake() override;

    // -1 for a number below 1.
    int FindStageIndexByNumber(int levelNumber) const;
    int FindLevelIndexByNumber(int levelNumber) const;
    // A copy of the level's record; all zero for a number below 1 or beyond the data set.
    LevelInfo FindLevelByNumber(int levelNumber) const;
    // The stored record writers change in place, or none beyond the data set.
    LevelInfo* StoredLevel(int levelNumber);
    const LevelInfo* StoredLevel(int levelNumber) const;
    void Save();

    // Reads the data set from a JSON file in the assets folder; logs and keeps what it
    // has when the file is missing or broken.
    void LoadLevelData(const std::string& file);

    // The store of the running game, or none.
    static LevelsManager* Current();

    void Reflect(Reflector& r) override;
};

}  // namespace vh
