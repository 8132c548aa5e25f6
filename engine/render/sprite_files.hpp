#pragma once
// Where sprites live and what a missing one looks like, shared by every renderer.
#include <filesystem>
#include <string>

#include "engine/render/draw_command.hpp"

namespace vh {

// Side of the checker square drawn for a missing sprite, in pixels.
constexpr int kPlaceholderSize = 64;

// <assets>/sprites/<name>.png
std::filesystem::path SpriteFile(const std::string& name);
// Width, height and whether there is an alpha channel from the IHDR chunk, which every
// PNG starts with. A palette counts as alpha; a transparent colour (a later chunk) is not
// looked for. False (tex untouched but for what was read) when it is no PNG.
bool ReadPngHeader(const std::filesystem::path& file, SpriteTexture& tex);
// Logs which file is missing; callers report each sprite once.
void ReportMissingSprite(const std::string& name);

}  // namespace vh
