/*
 * Switches a level button between its open and its locked look by activating one child and hiding
 * the other. Children the template lacks are skipped without a warning.
 */
#include "game/progress/level_button.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/earned_stars.hpp"
#include "game/progress/levels_manager.hpp"

namespace vh {
namespace {

void SetActive(GameObject& button, const char* path, bool active) {
    if (GameObject* o = button.Find(path)) o->SetActive(active);
}

}  // namespace

void ShowOpenLevel(GameObject& button, const LevelInfo& level, const SpriteRef& starFull) {
    SetActive(button, "Info", true);
    SetActive(button, "LockedIcon", false);
    if (GameObject* number = button.Find("Info/Number"))
        if (auto* text = number->GetComponent<Text>()) text->text = std::to_string(level.levelNr);
    GameObject* info = button.Find("Info");
    // Without the completed test, a level not yet won whose tries stand at 0 would meet every
    // threshold of 0 or more and show three stars.
    if (level.completed && info) ShowEarnedStars(*info, level.levelMinTries, level, starFull);
}

void ShowLockedLevel(GameObject& button) {
    SetActive(button, "Info", false);
    SetActive(button, "LockedIcon", true);
}

}  // namespace vh
