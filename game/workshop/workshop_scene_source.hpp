#pragma once
// The game's scenes: those of the build from the library, and the player's own levels
// ("MyLevel_..." names, see my_levels.hpp) from the data folder, each rebuilt from its
// checked description, so a file changed by hand brings in nothing but palette pieces.
#include "engine/serial/scene_library.hpp"

namespace vh {

class WorkshopSceneSource : public SceneSource {
  public:
    explicit WorkshopSceneSource(const SceneLibrary& library) : library_(library) {}

    bool Exists(const std::string& name) const override;
    std::shared_ptr<const void> Parse(const std::string& name) const override;
    std::vector<std::unique_ptr<GameObject>> Build(const std::shared_ptr<const void>& data,
                                                   const std::string& name,
                                                   World& world) const override {
        return library_.Build(data, name, world);
    }

  private:
    const SceneLibrary& library_;
};

}  // namespace vh
