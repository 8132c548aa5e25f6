/*
 * Looks up an object from the scene's roots by the part before the first slash; when several roots
 * share that name, a failed child search moves on to the next.
 */
#include "engine/scene/scene.hpp"

namespace vh {

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name != first || root->IsDestroyed()) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace vh
