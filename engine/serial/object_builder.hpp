#pragma once
// Builds object trees from the JSON of a scene or template file:
//   {"name": "Spear", "tag": "Untagged", "layer": "Spear", "active": true,
//    "position": [x, y, z], "rotation": degrees, "scale": [x, y],
//    "components": [{"type": "Spear", "field": value, ...}],
//    "children": [ ... ]}
// An object with "prefab": "Name" is a copy of that template; its other keys override
// the copy's (components by type). References inside a template are paths relative to
// the template's root ("" is the root); references in a scene start at a root's name.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/serial/reflect.hpp"

namespace vh {

class SceneLibrary;
class World;

class ObjectBuilder {
  public:
    ObjectBuilder(World& world, const SceneLibrary& library, std::string file);

    std::unique_ptr<GameObject> Build(const nlohmann::json& object);
    // Binds the references recorded so far; file-level ones against these roots.
    void ResolveReferences(const std::vector<GameObject*>& roots);

  private:
    struct PendingRef {
        std::string path;
        RefSlot slot;
        GameObject* scope;  // template instance root, or nullptr for the file's roots
        std::string owner;  // for messages
    };
    // Deeper trees are no scene anyone made; they would only eat the stack.
    static constexpr int kMaxDepth = 64;
    std::unique_ptr<GameObject> BuildObject(const nlohmann::json& j, const std::string& parentPath);
    std::unique_ptr<GameObject> BuildCheckedObject(const nlohmann::json& j,
                                                   const std::string& parentPath);
    void ApplyObjectKeys(GameObject& o, const nlohmann::json& j);
    void ApplyComponents(GameObject& o, const nlohmann::json& list, bool overrideExisting);
    void BuildChildren(GameObject& o, const nlohmann::json& list);
    void Problem(const std::string& text) const;

    World& world_;
    const SceneLibrary& library_;
    std::string file_;
    std::vector<PendingRef> refs_;
    std::vector<std::string> prefabStack_;  // guards against a template containing itself
    int depth_ = 0;
};

}  // namespace vh
