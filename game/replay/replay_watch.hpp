#pragma once
// Watching the best run of a level: the end screen's watch button and the one on a won
// level's cell ask for it here, and the session takes the request after the frame (it
// ends the attempt in progress, then plays the run in a replay session of its own).
// The button is the "WatchButton" template: on the end screen's panel, in its top-left
// corner (the leaderboard's is in the other); small, on a level cell's top-right corner.
#include <optional>
#include <string>

namespace vh {

class GameObject;

class ReplayWatch {
  public:
    static void Request(int levelNumber);
    static std::optional<int> TakeRequest();

    // The level's scene name, which its replays are named after.
    static std::string LevelName(int levelNumber);
    // A best run of the level is kept in the data folder.
    static bool HasBestRun(int levelNumber);

    static GameObject* AddToEndScreen(GameObject& panel, int levelNumber);
    // Only for a level with a best run kept; none otherwise.
    static GameObject* AddToLevelCell(GameObject& cell, int levelNumber);

  private:
    static GameObject* AddButton(GameObject& parent, int levelNumber);
};

}  // namespace vh
