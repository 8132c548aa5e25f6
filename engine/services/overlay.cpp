/*
 * Copies a named template into the world and keeps the copy across scene loads; a missing template
 * gives nullptr.
 */
#include "engine/services/overlay.hpp"

#include "engine/scene/world.hpp"
#include "engine/serial/scene_library.hpp"

namespace vh {

GameObject* OpenOverlay(const std::string& prefabName) {
    GameObject* overlay = Instantiate(SceneLibrary::Current().PrefabByName(prefabName));
    if (overlay) World::Current().DontDestroyOnLoad(*overlay);
    return overlay;
}

}  // namespace vh
