#include "engine/render/scene_sprites.hpp"

#include <filesystem>
#include <unordered_set>

#include "engine/platform/assets.hpp"
#include "engine/render/sprite_files.hpp"

namespace vh {

namespace {

using nlohmann::json;

class SpriteWalk {
  public:
    explicit SpriteWalk(const SceneLibrary& library) : library_(library) {}

    void Walk(const json& value) {
        if (value.is_object() || value.is_array()) {
            for (const json& member : value) Walk(member);
        } else if (value.is_string()) {
            See(value.get_ref<const std::string&>());
        }
    }

    std::vector<std::string> sprites;

  private:
    void See(const std::string& text) {
        // Names are short words; labels and paths are not worth a look on disk.
        if (text.empty() || text.size() > 64 || text.find_first_of(" /\\.") != std::string::npos ||
            !seen_.insert(text).second)
            return;
        std::error_code ignored;
        if (std::filesystem::exists(SpriteFile(text), ignored)) sprites.push_back(text);
        if (!std::filesystem::exists(Assets::PathOf("prefabs/" + text + ".json"), ignored)) return;
        if (auto prefab = library_.Prefab(text)) Walk(prefab->root);
    }

    const SceneLibrary& library_;
    std::unordered_set<std::string> seen_;
};

}  // namespace

std::vector<std::string> SceneSpriteNames(const SceneLibrary& library, const std::string& scene) {
    if (!library.Exists(scene)) return {};
    auto text = Assets::ReadText("scenes/" + scene + ".json");
    std::string error;
    auto root = text ? ParseJsonText(*text, error) : std::nullopt;
    if (!root) return {};
    SpriteWalk walk(library);
    walk.Walk(*root);
    return std::move(walk.sprites);
}

}  // namespace vh
