#pragma once
#include <string>

namespace vh {

// Reports an achievement to the games service once per installation: only while its
// preference flag (the key itself, e.g. "achievement_first_blood") reads 0 and the player
// is signed in. The flag is set when the service confirms the report; a refused one leaves
// it open for a later occurrence. (Unlocking twice is harmless at the service.)
void ReportAchievement(const std::string& key);

}  // namespace vh
