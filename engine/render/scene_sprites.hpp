#pragma once
// The sprites a scene may draw, known before it is loaded: every text in the scene's file,
// and in the templates it names (and those they name), that is the name of a sprite, in
// the order the files give them (an object's members by name, a template where it is
// named). A scene not in the build, or a file that cannot be read,
// gives none; nothing is logged (loading the scene reports its problems).
#include <string>
#include <vector>

#include "engine/serial/scene_library.hpp"

namespace vh {

std::vector<std::string> SceneSpriteNames(const SceneLibrary& library, const std::string& scene);

}  // namespace vh
