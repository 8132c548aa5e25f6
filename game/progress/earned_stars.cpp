/*
 * Compares the tries with each threshold and gives the stars that pass the full sprite.
 */
#include "game/progress/earned_stars.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "game/progress/levels_manager.hpp"

namespace vh {

// A tie earns the star: thresholds 10, 6 and 3 with 5 tries give true, true, false.
std::array<bool, 3> EarnedStars(int tries, const LevelInfo& level) {
    return {tries <= level.star1Threshold, tries <= level.star2Threshold,
            tries <= level.star3Threshold};
}

void ShowEarnedStars(GameObject& parent, int tries, const LevelInfo& level,
                     const SpriteRef& starFull) {
    const std::array<bool, 3> earned = EarnedStars(tries, level);
    for (int k = 0; k < 3; ++k) {
        // Nothing is put back here, so a star already drawn as earned stays so.
        if (!earned[k]) continue;
        GameObject* star = parent.Find("Star" + std::to_string(k + 1));
        if (auto* image = star ? star->GetComponent<Image>() : nullptr) image->sprite = starFull;
    }
}

}  // namespace vh
