/*
 * Keeps, in the manifest's order, the scene names that are the level prefix followed by digits
 * alone. A manifest that is absent, unparsable or not a list gives the same empty result as one
 * that names no level, so a caller cannot tell these apart from the list.
 */
#include "tools/levelcheck/build_levels.hpp"

#include <cctype>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/serial/scene_library.hpp"

namespace vh {
namespace {
bool IsLevel(const std::string& name) {
    const std::string prefix = "Level_";
    // The size test refuses the bare prefix, so "Level_12" passes while "Level_" and "Level_2b" do
    // not.
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}
}  // namespace

std::vector<std::string> LevelsInBuild() {
    const std::string file = "scenes/build.json";
    std::vector<std::string> levels;
    auto text = Assets::ReadText(file);
    if (!text) {
        Log::Warning(Assets::PathOf(file).string() + ": missing; no levels to check");
        return levels;
    }
    auto manifest = ParseJsonFile(*text, file);
    if (!manifest || !manifest->is_array()) {
        if (manifest) Log::Warning(file + ": should be a list of scene names");
        return levels;
    }
    for (const auto& name : *manifest)
        if (name.is_string() && IsLevel(name.get<std::string>()))
            levels.push_back(name.get<std::string>());
    return levels;
}

}  // namespace vh
