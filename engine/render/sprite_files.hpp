#pragma once
// Where sprites live and what a missing one looks like, shared by every renderer.
#include <filesystem>
#include <string>

namespace vh {

// Side of the checker square drawn for a missing sprite, in pixels.
constexpr int kPlaceholderSize = 64;

// <assets>/sprites/<name>.png
std::filesystem::path SpriteFile(const std::string& name);
// Logs which file is missing; callers report each sprite once.
void ReportMissingSprite(const std::string& name);

}  // namespace vh
