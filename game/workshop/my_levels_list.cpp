/*
 * Builds the player's own section of the level selection from the stage and level prefabs of the
 * LevelsManager. The names come from MyLevels::List; each one's thresholds and stored result are
 * joined in a LevelInfo that ShowOpenLevel draws on the button.
 */
#include "game/workshop/my_levels_list.hpp"

#include "engine/core/log.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/core/scene_loading_manager.hpp"
#include "game/localization/localized_text.hpp"
#include "game/progress/level_button.hpp"
#include "game/progress/levels_manager.hpp"
#include "game/workshop/my_levels.hpp"

namespace vh {

void SpawnMyLevels(LevelsManager& levels) {
    const std::vector<std::string> own = MyLevels::List();
    if (own.empty() || !levels.stageParent) return;
    GameObject* header = Instantiate(levels.stagePrefab, levels.stageParent.get());
    if (!header) return;
    header->name = "MyLevels";
    if (GameObject* title = header->Find("Title/TitleText"))
        if (auto* text = title->GetComponent<Text>()) ShowLocalized(*text, {"myLevels", {}});
    GameObject* holder = header->Find("Levels");
    if (!holder) return;
    for (size_t i = 0; i < own.size(); ++i) {
        GameObject* button = Instantiate(levels.levelPrefab, holder);
        if (!button) return;
        // The listener outlives this call and the list, so it captures its own copy of the name;
        // `levels` is captured by reference and must outlive the buttons.
        const std::string scene = own[i];
        button->name = scene;
        const auto file = MyLevels::Load(scene);
        const MyLevelResult result = MyLevels::Result(scene);
        LevelInfo info;
        // The number shown is the place in the list, not the file's number: files 1 and 3 show as
        // 1 and 2.
        info.levelNr = int(i) + 1;
        info.levelMinTries = result.fewestTries;
        info.completed = result.fewestTries > 0;
        // The file is read a second time after List and may be gone by now; the thresholds then
        // keep LevelInfo's defaults.
        if (file) {
            info.star1Threshold = file->stars.star1;
            info.star2Threshold = file->stars.star2;
            info.star3Threshold = file->stars.star3;
        }
        ShowOpenLevel(*button, info, levels.starFull);
        if (auto* press = button->GetComponent<Button>())
            press->AddListener([&levels, scene] {
                levels.PlayUISFX();
                SceneLoadingManager::LoadScene(scene);
            });
    }
}

}  // namespace vh
