#pragma once
// The level data set: stages, their levels with star thresholds, and the player's results
// per level. Level numbers are global and 1-based; stage and level indexes are 0-based.
// The data set comes from the scene, or from levels/levels.json when the scene sets none;
// the results are kept in "LevelsData.os" in the data folder, one LevelSave record per
// level slot (levelsPerStage slots a stage; a stage's unused slots are padding).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/serial/prefab_ref.hpp"
#include "engine/serial/reflect.hpp"
#include "engine/storage/save_records.hpp"
#include "game/progress/save_file.hpp"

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
    PrefabRef stagePrefab;        // a stage header of the level selection
    PrefabRef levelPrefab;        // a level button of the level selection
    Ref<GameObject> stageParent;  // where SpawnLevels puts the headers; set by the menu
    SpriteRef starFull;
    int levelsPerStage = 30;
    int lastLevel = 30;  // levels above it stay locked
    // Raised after every Save, written or not.
    Event<> saved;

    // Reads the level data (when the scene sets none), then the saved results.
    void Awake() override;

    // -1 for a number below 1.
    int FindStageIndexByNumber(int levelNumber) const;
    int FindLevelIndexByNumber(int levelNumber) const;
    // A copy of the level's record; all zero for a number below 1 or beyond the data set.
    LevelInfo FindLevelByNumber(int levelNumber) const;
    // The stored record writers change in place, or none beyond the data set.
    LevelInfo* StoredLevel(int levelNumber);
    const LevelInfo* StoredLevel(int levelNumber) const;

    // Results from "LevelsData.os" over the data set's; a missing file changes nothing.
    void Load();
    // Writes every level's results to "LevelsData.os", replacing it.
    void Save();

    // Builds the level selection under stageParent: a header per stage, a button per
    // level with its number and stars, or a lock.
    void SpawnLevels();
    void PlayUISFX();
    // An open level's button: the stage's music, then the level when the build has it.
    void OpenLevel(int levelNumber);

    // Reads the data set from a JSON file in the assets folder; logs and keeps what it
    // has when the file is missing or broken.
    void LoadLevelData(const std::string& file);

    // The store of the running game, or none.
    static LevelsManager* Current();

    void Reflect(Reflector& r) override;

    // Bounds on what the level data and the results file may ask for; past them a line
    // is logged and the rest is dropped (levelsPerStage falls back to 30).
    static constexpr int kMaxLevelsPerStage = 1000;
    static constexpr int kMaxStages = 100;
    static constexpr int kMaxCoinsPerLevel = 1000;

  private:
    void SpawnLevel(GameObject& holder, int stage, int level);
    // Holds levelsPerStage and the stage count to their bounds, trims stages that hold more
    // levels than there are slots, and numbers the data set.
    void CheckLayout(const std::string& source);
    static CoinFlags CoinFlagsOf(const LevelSaveRecord& record, int levelNumber);

    SaveFile file_{"LevelsData.os"};
};

}  // namespace vh
