#pragma once
// What a level announces when it opens: "BOSS LEVEL" on every 30th level, "STAGE n" on
// the first level of every stage after the first, and "STAGE 1" on level 3 (the first
// levels are the tutorial's). Nothing elsewhere. In the current language once one is loaded.
#include <optional>
#include <string>

namespace vh {

class LevelsManager;

std::optional<std::string> AnnouncementFor(int levelNumber, const LevelsManager& levels);

}  // namespace vh
