#pragma once
// A level's report as JSON (for scripts) and as text (for people).
#include <nlohmann/json.hpp>
#include <string>

#include "tools/levelcheck/level_check.hpp"

namespace vh {

nlohmann::json ReportJson(const LevelReport& report);
std::string ReportText(const LevelReport& report);

}  // namespace vh
