#pragma once
// Stars earned by a number of tries: each of the three on its own, when the tries are at
// most its threshold. Shown by giving the children "Star1".."Star3" of a parent the
// earned-star sprite; stars not earned keep their picture.
#include <array>

#include "engine/render/sprite_renderer.hpp"

namespace vh {

class GameObject;
struct LevelInfo;

std::array<bool, 3> EarnedStars(int tries, const LevelInfo& level);
void ShowEarnedStars(GameObject& parent, int tries, const LevelInfo& level,
                     const SpriteRef& starFull);

}  // namespace vh
