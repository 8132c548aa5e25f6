/*
 * Keeps one pending request to watch a level's best run and builds the buttons that raise it. A
 * press stores the level number in a process-wide slot, and TakeRequest later empties that slot.
 * Both placements share AddButton; the level cell then restyles the result.
 */
#include "game/replay/replay_watch.hpp"

#include "engine/core/process_wide.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/serial/scene_library.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/replay/replay_library.hpp"

namespace vh {
namespace {
ProcessWide<std::optional<int>> g_watchRequested;
}

void ReplayWatch::Request(int levelNumber) {
    g_watchRequested = levelNumber;
}

std::optional<int> ReplayWatch::TakeRequest() {
    // Reading also clears, so a request is served once. Requests for 3 and then 5 before a take
    // yield 5, then nothing.
    return std::exchange(*g_watchRequested, std::nullopt);
}

std::string ReplayWatch::LevelName(int levelNumber) {
    return "Level_" + std::to_string(levelNumber);
}

bool ReplayWatch::HasBestRun(int levelNumber) {
    return ReplayLibrary(DataFolder::Root()).BestOf(LevelName(levelNumber)).has_value();
}

GameObject* ReplayWatch::AddButton(GameObject& parent, int levelNumber) {
    GameObject* button = Instantiate(SceneLibrary::Current().PrefabByName("WatchButton"), &parent);
    if (!button) return nullptr;
    if (auto* press = button->GetComponent<Button>())
        press->AddListener([levelNumber] { Request(levelNumber); });
    return button;
}

GameObject* ReplayWatch::AddToEndScreen(GameObject& panel, int levelNumber) {
    return AddButton(panel, levelNumber);
}

GameObject* ReplayWatch::AddToLevelCell(GameObject& cell, int levelNumber) {
    // The end screen's button skips this check.
    if (!HasBestRun(levelNumber)) return nullptr;
    GameObject* button = AddButton(cell, levelNumber);
    auto* rect = button ? button->GetComponent<RectTransform>() : nullptr;
    if (rect) {
        rect->anchorMin = rect->anchorMax = {1, 1};
        rect->pivot = {0.5f, 0.5f};
        // The centre sits 10 units in from the corner, so a 48-unit button reaches 14 past both
        // edges (24 - 10).
        rect->anchoredPosition = {-10, -10};
        rect->sizeDelta = {48, 48};
        if (GameObject* icon = button->Find("Icon"))
            if (auto* iconRect = icon->GetComponent<RectTransform>())
                iconRect->sizeDelta = {28, 28};
    }
    return button;
}

}  // namespace vh
