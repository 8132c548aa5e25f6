#include "game/progress/level_button.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/earned_stars.hpp"
#include "game/progress/levels_manager.hpp"

namespace vh {
namespace {

void SetActive(GameObject& button, const char* path, bool active) {
    if (GameObject* o = button.Find(path)) o->SetActive(active);
}

void SetNumber(GameObject& button, const char* path, int levelNr) {
    if (GameObject* number = button.Find(path))
        if (auto* text = number->GetComponent<Text>()) text->text = std::to_string(levelNr);
}

}  // namespace

void ShowOpenLevel(GameObject& button, const LevelInfo& level, const SpriteRef& starFull) {
    SetActive(button, "Info", true);
    SetActive(button, "LockedIcon", false);
    SetNumber(button, "Info/Number", level.levelNr);
    GameObject* info = button.Find("Info");
    if (level.completed && info) ShowEarnedStars(*info, level.levelMinTries, level, starFull);
}

void ShowLockedLevel(GameObject& button, int levelNr) {
    SetActive(button, "Info", false);
    SetActive(button, "LockedIcon", true);
    // The locked tile is drawn by the icon alone, so that it can shake off its place; the
    // button's own cell stays as the invisible target of the press.
    if (auto* cell = button.GetComponent<Image>()) cell->color.a = 0;
    SetNumber(button, "LockedIcon/Number", levelNr);
}

}  // namespace vh
