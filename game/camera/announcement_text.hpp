#pragma once
// What a level announces when it opens: "BOSS LEVEL" on every 30th level, "STAGE n" on
// the first level of every stage after the first, and "STAGE 1" on level 3 (the first
// levels are the tutorial's). Nothing elsewhere. As texts of the language table.
#include <optional>

#include "game/localization/text_format.hpp"

namespace vh {

class LevelsManager;

std::optional<LocalizedString> AnnouncementFor(int levelNumber, const LevelsManager& levels);

}  // namespace vh
