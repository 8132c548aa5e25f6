/*
 * Chooses a level's opening announcement by testing the level number against rules in a fixed
 * order.
 */
#include "game/camera/announcement_text.hpp"

#include <string>

#include "game/progress/levels_manager.hpp"

namespace vh {

std::optional<LocalizedString> AnnouncementFor(int levelNumber, const LevelsManager& levels) {
    if (levelNumber < 1) return std::nullopt;  // not a level scene
    const LocalizedString stage("stageAnnouncement",
                                {std::to_string(levels.FindStageIndexByNumber(levelNumber) + 1)});
    // Tested before the stage rule, so a multiple of 30 that also opens a stage announces the
    // boss.
    if (levelNumber % 30 == 0) return LocalizedString("bossAnnouncement");
    if (levels.FindLevelIndexByNumber(levelNumber) == 0 && levelNumber != 1) return stage;
    if (levelNumber == 3) return stage;
    return std::nullopt;
}

}  // namespace vh
