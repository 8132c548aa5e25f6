#include "game/progress/levels_manager.hpp"

#include <cmath>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/serial/json_reflector.hpp"
#include "engine/serial/scene_library.hpp"
#include "game/core/game_manager.hpp"

namespace vh {

void LevelsManager::Awake() {
    if (stages.empty()) LoadLevelData("levels/levels.json");
}

LevelsManager* LevelsManager::Current() {
    return GameManager::gm ? GameManager::gm->levels : nullptr;
}

int LevelsManager::FindStageIndexByNumber(int levelNumber) const {
    if (levelNumber < 1) return -1;
    return static_cast<int>(
               std::ceil(static_cast<float>(levelNumber) / static_cast<float>(levelsPerStage))) -
           1;
}

int LevelsManager::FindLevelIndexByNumber(int levelNumber) const {
    if (levelNumber < 1) return -1;
    return levelNumber - 1 - levelsPerStage * FindStageIndexByNumber(levelNumber);
}

const LevelInfo* LevelsManager::StoredLevel(int levelNumber) const {
    int stage = FindStageIndexByNumber(levelNumber);
    int level = FindLevelIndexByNumber(levelNumber);
    if (stage < 0 || stage >= static_cast<int>(stages.size())) return nullptr;
    const std::vector<LevelInfo>& levels = stages[stage].levels;
    if (level < 0 || level >= static_cast<int>(levels.size())) return nullptr;
    return &levels[level];
}

LevelInfo* LevelsManager::StoredLevel(int levelNumber) {
    return const_cast<LevelInfo*>(std::as_const(*this).StoredLevel(levelNumber));
}

LevelInfo LevelsManager::FindLevelByNumber(int levelNumber) const {
    if (levelNumber < 1) return {};
    const LevelInfo* stored = StoredLevel(levelNumber);
    if (!stored) {
        Log::Warning("Level " + std::to_string(levelNumber) + " is not in the level data");
        return {};
    }
    return *stored;
}

void LevelsManager::Save() {
    saved.Invoke();
}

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
    hooks.problem = [&file](const std::string& p) { Log::Warning(file + ": " + p); };
    JsonReader reader(*json, hooks);
    Reflect(reader);
    if (levelsPerStage < 1) {
        Log::Warning(file + ": levelsPerStage must be at least 1; 30 used");
        levelsPerStage = 30;
    }
    // Numbers follow from the layout, whatever the file says.
    for (size_t s = 0; s < stages.size(); ++s) {
        stages[s].stageNr = static_cast<int>(s) + 1;
        for (size_t l = 0; l < stages[s].levels.size(); ++l)
            stages[s].levels[l].levelNr = static_cast<int>(s * levelsPerStage + l + 1);
    }
}

void LevelsManager::Reflect(Reflector& r) {
    r.Field("stages", stages);
    r.Field("levelsPerStage", levelsPerStage);
    r.Field("lastLevel", lastLevel);
}

}  // namespace vh
