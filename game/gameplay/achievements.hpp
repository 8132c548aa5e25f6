#pragma once
#include <string>

namespace vh {

// Reports an achievement once per installation: only while its preference flag (the key
// itself, e.g. "achievement_first_blood") reads 0 and the player is signed in. The flag
// is set when the report completes, whatever its outcome.
void ReportAchievement(const std::string& key);

}  // namespace vh
