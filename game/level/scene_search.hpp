#pragma once
// Finding objects inside one scene. While a level warms up behind the loading scene both
// scenes are loaded, and the loading scene has a camera tagged "MainCamera" of its own, so
// a level looks only at its own scene.
#include <string_view>
#include <vector>

namespace vh {

class GameObject;
class Scene;

// The first active object of that exact name, depth first, or none.
GameObject* FindInScene(const Scene* scene, std::string_view name);
// Every active object with that tag, depth first.
std::vector<GameObject*> FindAllWithTagInScene(const Scene* scene, std::string_view tag);

}  // namespace vh
