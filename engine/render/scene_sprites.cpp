/*
 * Collects sprite names by matching the strings in a scene's JSON against the files on disk.
 * SceneSpriteNames reads and parses the scene, then hands the root to SpriteWalk. A string that
 * names a template sends the walk into it at once, before the scene's next value.
 */
#include "engine/render/scene_sprites.hpp"

#include <filesystem>
#include <unordered_set>

#include "engine/platform/assets.hpp"

namespace vh {

namespace {

using nlohmann::json;

class SpriteWalk {
  public:
    explicit SpriteWalk(const SceneLibrary& library)
        : library_(library),
          sprites_(Names("sprites", ".png")),
          prefabs_(Names("prefabs", ".json")) {}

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
        // Marked before a template is entered, so templates naming each other still end: A names
        // B, B names A, and the second A returns here. It also keeps duplicates out of the result.
        if (!seen_.insert(text).second) return;
        // One text may name both a sprite and a template, so both sets are checked.
        if (sprites_.contains(text)) sprites.push_back(text);
        if (!prefabs_.contains(text)) return;
        if (auto prefab = library_.Prefab(text)) Walk(prefab->root);
    }

    // The names of a folder's files that end in extension: one listing instead of a look
    // on disk for every text (slow where files are behind a layer, as in a browser).
    static std::unordered_set<std::string> Names(const std::string& folder,
                                                 const std::string& extension) {
        std::unordered_set<std::string> names;
        std::error_code error;
        // With the error code, a folder that cannot be opened gives an empty set instead of an
        // exception.
        for (std::filesystem::directory_iterator it(Assets::PathOf(folder), error), end;
             !error && it != end; it.increment(error)) {
            const std::filesystem::path& file = it->path();
            if (file.extension() == extension) names.insert(file.stem().string());
        }
        return names;
    }

    const SceneLibrary& library_;
    const std::unordered_set<std::string> sprites_, prefabs_;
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
    // A member of a local is not moved on return by itself; without std::move the list would be
    // copied.
    return std::move(walk.sprites);
}

}  // namespace vh
