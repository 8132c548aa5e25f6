#pragma once
// Scenes and templates as JSON files in the assets folder:
//   scenes/<Name>.json, scenes/build.json (the scenes in the build), prefabs/<Name>.json.
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/scene_manager.hpp"
#include "engine/serial/json_file.hpp"
#include "engine/serial/prefab_ref.hpp"

namespace vh {

struct PrefabData {
    std::string name;
    std::string file;
    nlohmann::json root;  // one object
};

class SceneLibrary : public SceneSource {
  public:
    SceneLibrary();
    ~SceneLibrary() override;
    SceneLibrary(const SceneLibrary&) = delete;
    SceneLibrary& operator=(const SceneLibrary&) = delete;
    static SceneLibrary& Current();
    void MakeCurrent();

    bool Exists(const std::string& name) const override;
    std::shared_ptr<const void> Parse(const std::string& name) const override;
    std::vector<std::unique_ptr<GameObject>> Build(const std::shared_ptr<const void>& data,
                                                   const std::string& name,
                                                   World& world) const override;
    // A scene file's text as Parse reads it; nothing (with a log line) when unusable.
    std::shared_ptr<const void> ParseText(std::string_view text, const std::string& file) const;
    // The scenes the build manifest lists, in its order.
    std::vector<std::string> BuildScenes() const;
    // The manifest's text as a list of names; nothing, with the reason, when unusable.
    // Entries that are not names are left out and the last one is described in `error`.
    static std::optional<std::vector<std::string>> ParseManifest(std::string_view text,
                                                                 std::string& error);

    // Parsed once, then shared; absent (with a log line) when missing or broken.
    std::shared_ptr<const PrefabData> Prefab(const std::string& name) const;
    PrefabRef PrefabByName(const std::string& name) const { return {name, Prefab(name)}; }

  private:
    void LoadManifest() const;
    mutable std::mutex mutex_;
    mutable bool manifestLoaded_ = false;
    mutable std::vector<std::string> buildScenes_;
    mutable std::map<std::string, std::shared_ptr<const PrefabData>> prefabs_;
};

// Copies a template into the world at a world pose, under parent (or as a root of the
// active scene). Returns nullptr for an empty template.
GameObject* Instantiate(const PrefabRef& prefab, Vec3 position, float rotation,
                        GameObject* parent = nullptr);
GameObject* Instantiate(const PrefabRef& prefab, GameObject* parent = nullptr);

}  // namespace vh
