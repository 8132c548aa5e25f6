/*
 * Gives each star whose threshold the tries meet the earned sprite, and skips star children or
 * images that the parent lacks.
 */
#include "game/progress/earned_stars.hpp"

#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "game/progress/levels_manager.hpp"

namespace vh {

void ShowEarnedStars(GameObject& parent, int tries, const LevelInfo& level,
                     const SpriteRef& starFull) {
    const int thresholds[] = {level.star1Threshold, level.star2Threshold, level.star3Threshold};
    for (int k = 0; k < 3; ++k) {
        // With thresholds 6, 4 and 2, four tries earn Star1 and Star2 but not Star3.
        if (tries > thresholds[k]) continue;
        GameObject* star = parent.Find("Star" + std::to_string(k + 1));
        if (auto* image = star ? star->GetComponent<Image>() : nullptr) image->sprite = starFull;
    }
}

}  // namespace vh
