#pragma once
// A level data set for store tests: stages with the given level counts, numbered as the
// selection numbers them, every level with the same first-star threshold.
#include <initializer_list>

#include "game/progress/levels_manager.hpp"

namespace vh::test {

inline void SetStages(LevelsManager& levels, std::initializer_list<int> levelCounts,
                      int star1 = 3) {
    levels.stages.clear();
    int stage = 0;
    for (int count : levelCounts) {
        StageInfo& info = levels.stages.emplace_back();
        info.stageNr = ++stage;
        for (int j = 0; j < count; ++j) {
            LevelInfo& level = info.levels.emplace_back();
            level.levelNr = (stage - 1) * levels.levelsPerStage + j + 1;
            level.star1Threshold = star1;
        }
    }
}

}  // namespace vh::test
