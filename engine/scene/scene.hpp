#pragma once
// A loaded scene: a name and the root objects it owns.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"

namespace vh {

class Scene {
  public:
    Scene(World& world, std::string name) : world_(world), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    bool isLoaded() const { return loaded_; }
    // Root object by exact name, or a child path starting at a root ("Canvas/Bar").
    GameObject* Find(std::string_view path) const;

  private:
    friend class World;
    friend class GameObject;
    friend class SceneManager;
    World& world_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool loaded_ = false;
    bool unloading_ = false;
};

}  // namespace vh
