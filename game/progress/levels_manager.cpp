/*
 * Keeps the stages, their levels and the player's results, and builds the level selection from
 * them. Awake fills `stages` from the scene or the JSON file, holds them to the layout bounds and
 * then lays the saved results over them. One numbering ties it together: with 30 levels a stage,
 * level 31 is the first of the second stage, and lookups, save slots, button names and scene names
 * follow from that. SpawnLevels reads the results to decide which buttons open a level, and a
 * press on an open one goes through OpenLevel to the scene loader.
 */
#include "game/progress/levels_manager.hpp"

#include <cmath>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/json_reflector.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/storage/save_records.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/music_manager.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/localization/localized_text.hpp"
#include "game/progress/level_button.hpp"
#include "game/progress/level_button_motion.hpp"
#include "game/replay/replay_watch.hpp"
#include "game/workshop/my_levels_list.hpp"

namespace vh {
namespace {

// Level 7 gives "Level_7", with no zero padding. The lock check in SpawnLevel and the load in
// OpenLevel must ask for the same name, so both take it from here.
std::string SceneOf(int levelNumber) {
    return "Level_" + std::to_string(levelNumber);
}

// The list grows to hold what was put in it, so its scroll view reaches the end.
void FitHeightToGrid(GameObject& container) {
    // With either component absent the height stays as it was. The height is asked for at the
    // container's current width, so that width has to be final before this runs.
    auto* grid = container.GetComponent<GridLayoutGroup>();
    auto* rect = container.GetComponent<RectTransform>();
    if (grid && rect) rect->sizeDelta.y = grid->PreferredSize(rect->Size().x).y;
}

}  // namespace

// Load comes last because it walks `stages` to place the records and uses levelsPerStage, which
// CheckLayout may just have changed. LoadLevelData checks the layout itself, so only the scene's
// data needs the call here.
void LevelsManager::Awake() {
    if (stages.empty())
        LoadLevelData("levels/levels.json");
    else
        CheckLayout("the scene's level data");
    Load();
}

// Looked up afresh on each call. The result is null while there is no game manager or it has no
// levels store, so callers have to test it.
LevelsManager* LevelsManager::Current() {
    return GameManager::gm ? GameManager::gm->levels : nullptr;
}

// Rounding up and taking one off turns a 1-based number into a 0-based stage: with 30 levels a
// stage, 30 gives ceil(1.0) - 1 = 0 and 31 gives ceil(1.03) - 1 = 1. There is no upper bound here;
// a number past the data set gives an index past `stages`, which StoredLevel catches.
int LevelsManager::FindStageIndexByNumber(int levelNumber) const {
    if (levelNumber < 1) return -1;
    return static_cast<int>(
               std::ceil(static_cast<float>(levelNumber) / static_cast<float>(levelsPerStage))) -
           1;
}

// Takes off the levels of the stages before. With 30 a stage, level 31 gives 31 - 1 - 30 * 1 = 0
// and level 60 gives 29.
int LevelsManager::FindLevelIndexByNumber(int levelNumber) const {
    if (levelNumber < 1) return -1;
    return levelNumber - 1 - levelsPerStage * FindStageIndexByNumber(levelNumber);
}

// A stage may hold fewer levels than levelsPerStage, so both indexes are checked against the
// vectors themselves. The pointer leads into those vectors and holds only until `stages` is
// resized or read again.
const LevelInfo* LevelsManager::StoredLevel(int levelNumber) const {
    int stage = FindStageIndexByNumber(levelNumber);
    int level = FindLevelIndexByNumber(levelNumber);
    if (stage < 0 || stage >= static_cast<int>(stages.size())) return nullptr;
    const std::vector<LevelInfo>& levels = stages[stage].levels;
    if (level < 0 || level >= static_cast<int>(levels.size())) return nullptr;
    return &levels[level];
}

// as_const picks the const overload, which does the search; a plain call would come back to this
// one without end. The const may be cast away since the object is not const here.
LevelInfo* LevelsManager::StoredLevel(int levelNumber) {
    return const_cast<LevelInfo*>(std::as_const(*this).StoredLevel(levelNumber));
}

// A number below 1 gives the empty record without a log line; only a number past the data set is
// reported. Scores, tries and `completed` in the copy are cut off from the store, so a lasting
// change to them has to go through StoredLevel.
LevelInfo LevelsManager::FindLevelByNumber(int levelNumber) const {
    if (levelNumber < 1) return {};
    const LevelInfo* stored = StoredLevel(levelNumber);
    if (!stored) {
        Log::Warning("Level " + std::to_string(levelNumber) + " is not in the level data");
        return {};
    }
    return *stored;
}

// No flags stays null, which keeps a level that was never started apart from one with an empty
// list of coins. The flags move into a vector of their own because the decoded records are gone
// once Load returns.
CoinFlags LevelsManager::CoinFlagsOf(const LevelSaveRecord& record, int levelNumber) {
    if (!record.coinsInfo) return nullptr;
    auto flags = std::make_shared<std::vector<bool>>(*record.coinsInfo);
    if (flags->size() > static_cast<size_t>(kMaxCoinsPerLevel)) {
        Log::Warning("LevelsData.os: level " + std::to_string(levelNumber) + " has " +
                     std::to_string(flags->size()) + " coin flags, more than " +
                     std::to_string(kMaxCoinsPerLevel) + "; the rest are dropped");
        flags->resize(kMaxCoinsPerLevel);
    }
    return flags;
}

// Records are matched to levels by position, not by number, so another levelsPerStage or another
// order of levels would hand results to the wrong level. Star thresholds and level numbers are not
// in the records and stay with the data set.
void LevelsManager::Load() {
    auto records = file_.Load(&DecodeLevelSaves);
    if (!records) return;
    // Slot i * levelsPerStage + j belongs to level j of stage i; levels past the end of a
    // shorter file keep the data set's values.
    for (size_t i = 0; i < stages.size(); ++i) {
        std::vector<LevelInfo>& levels = stages[i].levels;
        for (size_t j = 0; j < levels.size(); ++j) {
            // With 30 slots a stage, the third level of the second stage (i = 1, j = 2) is slot
            // 32, one less than its level number, 33.
            const size_t slot = i * levelsPerStage + j;
            // Slots only rise during the walk, so once one is past the end no later level has a
            // record either.
            if (slot >= records->size()) return;
            const LevelSaveRecord& record = (*records)[slot];
            levels[j].levelMinTries = record.levelMinTries;
            levels[j].levelHighScore = record.levelHighScore;
            levels[j].completed = record.completed;
            levels[j].coinsInfo = CoinFlagsOf(record, levels[j].levelNr);
        }
    }
}

// The records start out blank, and slots without a level stay so. A stage with 20 levels out of 30
// still takes 30 records, which puts the next stage at slot 30, where Load looks for it.
void LevelsManager::Save() {
    std::vector<LevelSaveRecord> records(stages.size() * levelsPerStage);
    for (size_t i = 0; i < stages.size(); ++i) {
        const std::vector<LevelInfo>& levels = stages[i].levels;
        for (size_t j = 0; j < levels.size(); ++j) {
            const LevelInfo& level = levels[j];
            LevelSaveRecord& record = records[i * levelsPerStage + j];
            record = {level.levelMinTries, level.levelHighScore, level.completed, std::nullopt};
            // The flags are copied into the record, not shared with it. A level without them keeps
            // nullopt, which CoinFlagsOf turns back into null.
            if (level.coinsInfo) record.coinsInfo = *level.coinsInfo;
        }
    }
    file_.Store(EncodeLevelSaves(records));
    saved.Invoke();
}

// A missing header template ends the whole build, as the stages all use the same one. A header
// without "Levels" costs only that stage's buttons.
void LevelsManager::SpawnLevels() {
    if (!stageParent) {
        Log::Warning("Level selection: no stageParent to put the stages under");
        return;
    }
    for (size_t i = 0; i < stages.size(); ++i) {
        GameObject* header = Instantiate(stagePrefab, stageParent.get());
        if (!header) {
            Log::Warning("Level selection: no stage header template \"" + stagePrefab.name + "\"");
            return;
        }
        const int stageNr = static_cast<int>(i) + 1;
        header->name = "Stage" + std::to_string(stageNr);
        stages[i].stageNr = stageNr;
        if (GameObject* title = header->Find("Title/TitleText"))
            if (auto* text = title->GetComponent<Text>())
                ShowLocalized(*text, {"stageTitle", {std::to_string(stageNr)}});
        GameObject* holder = header->Find("Levels");
        if (!holder) {
            Log::Warning("Level selection: the stage header has no \"Levels\"");
            continue;
        }
        for (size_t j = 0; j < stages[i].levels.size(); ++j)
            SpawnLevel(*holder, static_cast<int>(i), static_cast<int>(j));
    }
    SpawnMyLevels(*this);
    // Comes last, since the height has to take in what was put under stageParent before.
    FitHeightToGrid(*stageParent);
}

// `stage` and `level` are 0-based and used unchecked, so they must be valid indexes into `stages`.
// With 30 a stage, stage 1 and level 4 give n = 4 + 30 + 1 = 35.
void LevelsManager::SpawnLevel(GameObject& holder, int stage, int level) {
    const int n = level + stage * levelsPerStage + 1;
    GameObject* button = Instantiate(levelPrefab, &holder);
    if (!button) {
        Log::Warning("Level selection: no level button template \"" + levelPrefab.name + "\"");
        return;
    }
    button->name = "Level" + std::to_string(n);
    LevelInfo& info = stages[stage].levels[level];
    info.levelNr = n;

    // Level 1 is open whatever lastLevel says. Any other level needs the one before it won, across
    // a stage border too, and a number up to lastLevel: with lastLevel 30, level 31 stays locked
    // even after level 30 is won.
    const bool unlocked = n == 1 || (FindLevelByNumber(n - 1).completed && n <= lastLevel);
    // A level the build lacks looks locked rather than offering a button that does nothing;
    // one already won keeps its stars, and its press says why nothing loads.
    const bool shown = unlocked && (world().scenes().CanLoad(SceneOf(n)) || info.completed);
    if (unlocked && !shown)
        Log::Info("Level selection: level " + std::to_string(n) + " is open but " + SceneOf(n) +
                  " is not in this build; shown locked");
    auto* press = button->GetComponent<Button>();
    Ref<LevelButtonMotion> motion = button->GetComponent<LevelButtonMotion>();
    if (shown) {
        ShowOpenLevel(*button, info, starFull);
        // The one open level not won yet is the next to play.
        if (motion) motion->pulsing = !info.completed;
        // n is captured by value, so each button keeps its own level. `this` is captured as a
        // plain pointer, so the manager has to outlive the listener.
        if (press) press->AddListener([this, n] { OpenLevel(n); });
        if (info.completed) ReplayWatch::AddToLevelCell(*button, n);
    } else {
        ShowLockedLevel(*button, n);
        if (press)
            press->AddListener([this, motion] {
                PlayUISFX();
                if (motion) motion->Shake();
            });
    }
}

void LevelsManager::PlayUISFX() {
    SoundManager::Play("UISFX");
}

// Sound and music come before the scene check, so a press on a won level that the build lacks is
// still heard. The music arrays are named by 1-based stage: with 30 levels a stage, level 31 asks
// for "Stage2".
void LevelsManager::OpenLevel(int levelNumber) {
    PlayUISFX();
    GameManager* gm = GameManager::gm.get();
    if (gm && gm->music)
        gm->music->ChangeMusicArray("Stage" +
                                    std::to_string(FindStageIndexByNumber(levelNumber) + 1));
    const std::string scene = SceneOf(levelNumber);
    if (!world().scenes().CanLoad(scene)) {
        Log::Warning("Level button: no scene " + scene + " in the build");
        return;
    }
    SceneLoadingManager::LoadScene(scene);
}

// The early returns leave `stages` as it was. CheckLayout has to follow the read, since the file
// may ask for any counts and numbers.
void LevelsManager::LoadLevelData(const std::string& file) {
    auto text = Assets::ReadText(file);
    if (!text) {
        Log::Warning(Assets::PathOf(file).string() + ": missing; no level data");
        return;
    }
    auto json = ParseJsonFile(*text, file);
    if (!json || !json->is_object()) {
        if (json) Log::Warning(file + ": should be an object with \"stages\"");
        return;
    }
    JsonReader::Hooks hooks;
    // Holding `file` by reference is enough, as the reader and its hooks end with this function.
    hooks.problem = [&file](const std::string& p) { Log::Warning(file + ": " + p); };
    JsonReader reader(*json, hooks);
    Reflect(reader);
    CheckLayout(file);
}

// The order matters: levelsPerStage is settled first because trimming and numbering both use it,
// and surplus stages go before the loop so that only kept ones are numbered. With 30 slots, a
// stage of 35 levels loses its last 5; its 31st would otherwise share number and slot with the
// next stage's first.
void LevelsManager::CheckLayout(const std::string& source) {
    // Every stage keeps levelsPerStage slots in memory and in the results file.
    if (levelsPerStage < 1 || levelsPerStage > kMaxLevelsPerStage) {
        Log::Warning(source + ": levelsPerStage must be 1 to " +
                     std::to_string(kMaxLevelsPerStage) + ", found " +
                     std::to_string(levelsPerStage) + "; 30 used");
        levelsPerStage = 30;
    }
    if (stages.size() > static_cast<size_t>(kMaxStages)) {
        Log::Warning(source + ": " + std::to_string(stages.size()) + " stages, more than " +
                     std::to_string(kMaxStages) + "; the rest are dropped");
        stages.resize(kMaxStages);
    }
    for (size_t s = 0; s < stages.size(); ++s) {
        std::vector<LevelInfo>& levels = stages[s].levels;
        // More levels than slots would spill into the next stage's numbers and records.
        if (levels.size() > static_cast<size_t>(levelsPerStage)) {
            Log::Warning(source + ": stage " + std::to_string(s + 1) + " has " +
                         std::to_string(levels.size()) + " levels, more than levelsPerStage (" +
                         std::to_string(levelsPerStage) + "); the rest are dropped");
            levels.resize(levelsPerStage);
        }
        // Numbers follow from the layout, whatever the source says.
        stages[s].stageNr = static_cast<int>(s) + 1;
        for (size_t l = 0; l < levels.size(); ++l)
            levels[l].levelNr = static_cast<int>(s * levelsPerStage + l + 1);
    }
}

// These names are also the keys of levels.json, which LoadLevelData reads through this method, so
// a name changed here has to change there.
void LevelsManager::Reflect(Reflector& r) {
    r.Field("stages", stages);
    r.Field("stagePrefab", stagePrefab);
    r.Field("levelPrefab", levelPrefab);
    r.Field("stageParent", stageParent);
    r.Field("starFull", starFull);
    r.Field("levelsPerStage", levelsPerStage);
    r.Field("lastLevel", lastLevel);
}

}  // namespace vh
