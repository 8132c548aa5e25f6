#pragma once
// Fills the end-of-level screen ("Finish"):
//   "Menu/Stars/Star1".."Star3"  an image each; the earned-star sprite for each star won
//   "Menu/Score/ScoreText"       this attempt's score
//   "Menu/Score/HighScoreText"   the stored best, shown unless this is a new best
//   "Menu/Score/NewBest"         the badge of a new best
//   "Menu/Bottom/Continue"       the button to the next level, hidden when there is none;
//                                the rest of "Menu/Bottom" then moves to the middle
#include "engine/render/sprite_renderer.hpp"

namespace vh {

class GameObject;
struct LevelInfo;

struct EndScreenValues {
    int tries = 0;
    int score = 0;
    int highScore = 0;  // the best stored before this attempt
    bool record = false;
    bool canContinue = true;
};

void ShowEndScreen(GameObject& finish, const LevelInfo& level, const EndScreenValues& values,
                   const SpriteRef& starFull);

}  // namespace vh
