/*
 * Writes the result of a finished level into the "Finish" object tree by looking up paths; a path
 * that is not found is skipped, and the rest is still filled in.
 */
#include "game/level/end_screen.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/earned_stars.hpp"

namespace vh {
namespace {

void SetText(GameObject& root, const char* path, int value) {
    GameObject* o = root.Find(path);
    if (auto* text = o ? o->GetComponent<Text>() : nullptr) text->text = std::to_string(value);
}

void SetActive(GameObject& root, const char* path, bool active) {
    if (GameObject* o = root.Find(path)) o->SetActive(active);
}

// The buttons left in the row stand centred under the panel again.
void CentreRow(GameObject& row) {
    // Shifts the row by the mean x of its visible children, which keep their own offsets. With
    // children left at -200 and 0, the mean is -100 and the row moves 100 to the right. A second
    // call would shift it again.
    auto* rowRect = row.GetComponent<RectTransform>();
    float sum = 0;
    int count = 0;
    for (const auto& child : row.children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (!child->activeSelf() || !rect) continue;
        sum += rect->anchoredPosition.x;
        ++count;
    }
    if (rowRect && count > 0) rowRect->anchoredPosition.x -= sum / count;
}

}  // namespace

void ShowEndScreen(GameObject& finish, const LevelInfo& level, const EndScreenValues& values,
                   const SpriteRef& starFull) {
    if (GameObject* stars = finish.Find("Menu/Stars"))
        ShowEarnedStars(*stars, values.tries, level, starFull);
    SetText(finish, "Menu/Score/ScoreText", values.score);
    // On a record, highScore still holds the beaten best, so the text is hidden below instead of
    // being filled.
    if (!values.record) SetText(finish, "Menu/Score/HighScoreText", values.highScore);
    SetActive(finish, "Menu/Score/HighScoreText", !values.record);
    SetActive(finish, "Menu/Score/NewBest", values.record);
    if (values.canContinue) return;
    SetActive(finish, "Menu/Bottom/Continue", false);
    if (GameObject* row = finish.Find("Menu/Bottom")) CentreRow(*row);
}

}  // namespace vh
