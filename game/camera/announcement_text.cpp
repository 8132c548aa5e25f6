#include "game/camera/announcement_text.hpp"

#include "game/localization/localization_manager.hpp"
#include "game/progress/levels_manager.hpp"

namespace vh {

std::optional<std::string> AnnouncementFor(int levelNumber, const LevelsManager& levels) {
    if (levelNumber < 1) return std::nullopt;  // not a level scene
    const std::string stage =
        LocalizationManager::Lookup("stageAnnouncement", "STAGE {0}",
                                    std::to_string(levels.FindStageIndexByNumber(levelNumber) + 1));
    if (levelNumber % 30 == 0) return LocalizationManager::Lookup("bossAnnouncement", "BOSS LEVEL");
    if (levels.FindLevelIndexByNumber(levelNumber) == 0 && levelNumber != 1) return stage;
    if (levelNumber == 3) return stage;
    return std::nullopt;
}

}  // namespace vh
