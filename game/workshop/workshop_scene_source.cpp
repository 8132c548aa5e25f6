/*
 * Sends a name to the library or, when MyLevels claims it, to the player's file, whose regenerated
 * JSON text goes through the library's own parser, so Build can treat both alike.
 */
#include "game/workshop/workshop_scene_source.hpp"

#include <filesystem>

#include "engine/core/log.hpp"
#include "game/workshop/my_levels.hpp"

namespace vh {

bool WorkshopSceneSource::Exists(const std::string& name) const {
    if (!MyLevels::IsName(name)) return library_.Exists(name);
    const std::filesystem::path file = MyLevels::FileOf(name);
    std::error_code ec;
    // The error_code overload yields false for an unreachable path instead of throwing.
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::shared_ptr<const void> WorkshopSceneSource::Parse(const std::string& name) const {
    if (!MyLevels::IsName(name)) return library_.Parse(name);
    auto level = MyLevels::Load(name);
    if (!level) {
        Log::Warning("Own level \"" + name + "\" cannot be read; not loaded");
        return nullptr;
    }
    return library_.ParseText(WorkshopSceneJson(level->level, level->stars).dump(),
                              MyLevels::FileOf(name).string());
}

}  // namespace vh
