/*
 * Builds the path of a sprite's PNG from its name, and logs a warning with that path for a sprite
 * that cannot be read.
 */
#include "engine/render/sprite_files.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"

namespace vh {

std::filesystem::path SpriteFile(const std::string& name) {
    return Assets::PathOf("sprites/" + name + ".png");
}

void ReportMissingSprite(const std::string& name) {
    Log::Warning("Missing sprite \"" + name + "\": " + SpriteFile(name).string() +
                 " cannot be read; drawing a placeholder");
}

}  // namespace vh
