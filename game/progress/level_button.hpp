#pragma once
// The look of one level button of the level selection (the levelPrefab template):
//   "Info"                         shown for open levels
//   "Info/Number"                  the level's number
//   "Info/Star1", "Star2", "Star3" the earned-star sprite for each star earned
//   "LockedIcon"                   shown for locked levels, in place of the button's own cell
//   "LockedIcon/Number"            the locked level's number
#include "engine/render/sprite_renderer.hpp"

namespace vh {

class GameObject;
struct LevelInfo;

// Stars count only once the level is completed: fewest tries at most a threshold earns it.
void ShowOpenLevel(GameObject& button, const LevelInfo& level, const SpriteRef& starFull);
void ShowLockedLevel(GameObject& button, int levelNr);

}  // namespace vh
