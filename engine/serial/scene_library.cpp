/*
 * Loads scenes and templates from JSON assets and turns them into object trees through
 * ObjectBuilder. A scene is checked against the manifest, parsed into an opaque handle and then
 * built from that handle, while templates are cached by name. One mutex guards both the manifest
 * and the template cache; it is not recursive, so Build runs without it, since the builder calls
 * back into Prefab.
 */
#include "engine/serial/scene_library.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/json_fields.hpp"
#include "engine/serial/object_builder.hpp"

namespace vh {

using nlohmann::json;

namespace {
SceneLibrary* g_library = nullptr;

// The real type behind the shared_ptr<const void> that ParseText hands out and Build casts back.
struct SceneFile {
    std::string file;
    json root;
};
}  // namespace

SceneLibrary::SceneLibrary() {
    if (!g_library) g_library = this;
}

SceneLibrary::~SceneLibrary() {
    if (g_library == this) g_library = nullptr;
}

SceneLibrary& SceneLibrary::Current() {
    // If no library is registered at the first call, constructing the fallback registers it, and a
    // library created later takes over only through MakeCurrent.
    static SceneLibrary fallback;
    return g_library ? *g_library : fallback;
}

void SceneLibrary::MakeCurrent() {
    g_library = this;
}

std::optional<std::vector<std::string>> SceneLibrary::ParseManifest(std::string_view text,
                                                                    std::string& error) {
    auto j = ParseJsonText(text, error);
    if (!j) return std::nullopt;
    if (!j->is_array()) {
        error = "should be a list of scene names, found " + JsonDescribe(*j);
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const auto& name : *j) {
        // A bad entry does not fail the list: ["Menu", 3] returns just "Menu" with error
        // describing the 3. Callers have to look at error even when they get a result.
        if (auto scene = JsonString(name))
            names.push_back(*scene);
        else
            error = "the entry " + JsonDescribe(name) + " is not a scene name; left out";
    }
    return names;
}

void SceneLibrary::LoadManifest() const {
    // Callers hold mutex_. The flag is set before reading, so a missing or broken manifest is
    // logged once and not retried; the list then stays empty and Exists is false for every name.
    if (manifestLoaded_) return;
    manifestLoaded_ = true;
    const std::string file = "scenes/build.json";
    auto text = Assets::ReadText(file);
    if (!text) {
        Log::Warning(Assets::PathOf(file).string() + ": missing; no scene can be loaded");
        return;
    }
    std::string error;
    auto names = ParseManifest(*text, error);
    if (names)
        buildScenes_ = std::move(*names);
    else
        error += "; no scene can be loaded";
    if (!error.empty()) Log::Warning(file + ": " + error);
}

std::vector<std::string> SceneLibrary::BuildScenes() const {
    std::lock_guard lock(mutex_);
    LoadManifest();
    return buildScenes_;
}

bool SceneLibrary::Exists(const std::string& name) const {
    std::lock_guard lock(mutex_);
    LoadManifest();
    return std::find(buildScenes_.begin(), buildScenes_.end(), name) != buildScenes_.end();
}

std::shared_ptr<const void> SceneLibrary::Parse(const std::string& name) const {
    // Exists takes mutex_ itself, so Parse must not hold it here.
    if (!Exists(name)) {
        Log::Warning("Scene \"" + name + "\" is not in the build; not loaded");
        return nullptr;
    }
    const std::string file = "scenes/" + name + ".json";
    auto text = Assets::ReadText(file);
    if (!text) {
        Log::Warning(Assets::PathOf(file).string() + ": cannot be read; scene not loaded");
        return nullptr;
    }
    return ParseText(*text, file);
}

std::shared_ptr<const void> SceneLibrary::ParseText(std::string_view text,
                                                    const std::string& file) const {
    auto j = ParseJsonFile(text, file);
    if (!j) return nullptr;
    // Build indexes "objects" on a const value without checking, which is only valid because of
    // this test. The pointer leads into *j and must not be used after the move below.
    const json* objects = JsonMember(*j, "objects");
    if (!objects || !objects->is_array()) {
        Log::Warning(file + ": needs an \"objects\" list; scene not loaded");
        return nullptr;
    }
    return std::make_shared<SceneFile>(SceneFile{file, std::move(*j)});
}

std::vector<std::unique_ptr<GameObject>> SceneLibrary::Build(
    const std::shared_ptr<const void>& data, const std::string&, World& world) const {
    // The cast is unchecked: data must be a non-null handle from Parse or ParseText.
    auto scene = std::static_pointer_cast<const SceneFile>(data);
    ObjectBuilder builder(world, *this, scene->file);
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<GameObject*> raw;
    for (const auto& object : scene->root["objects"]) {
        if (auto o = builder.Build(object)) {
            // The raw pointer stays valid when ownership moves into roots. Binding waits until
            // after the loop because the first object may refer to the last.
            raw.push_back(o.get());
            roots.push_back(std::move(o));
        }
    }
    builder.ResolveReferences(raw);
    return roots;
}

std::shared_ptr<const PrefabData> SceneLibrary::Prefab(const std::string& name) const {
    std::lock_guard lock(mutex_);
    if (auto it = prefabs_.find(name); it != prefabs_.end()) return it->second;
    const std::string file = "prefabs/" + name + ".json";
    std::shared_ptr<const PrefabData> result;
    if (auto text = Assets::ReadText(file)) {
        if (auto j = ParseJsonFile(*text, file)) {
            if (j->is_object())
                result = std::make_shared<PrefabData>(PrefabData{name, file, std::move(*j)});
            else
                Log::Warning(file + ": a template must be one JSON object");
        }
    } else {
        Log::Warning("Template \"" + name + "\" not found (" + Assets::PathOf(file).string() + ")");
    }
    // Failures are cached as null too, so a missing template is searched for and logged once per
    // library. Holding the lock throughout keeps two threads from loading the same file.
    prefabs_[name] = result;
    return result;
}

namespace {
// A detached copy of the template; its own references are bound inside it.
std::unique_ptr<GameObject> BuildCopy(const PrefabRef& prefab, World& world) {
    if (!prefab) {
        Log::Warning("Instantiate: template \"" + prefab.name + "\" is missing");
        return nullptr;
    }
    ObjectBuilder builder(world, SceneLibrary::Current(), prefab.data->file);
    // Wrapping the name in an object sends it through the builder's template branch, which guards
    // against self-containment and scopes the references to the copy. That is why no roots are
    // needed below.
    auto tree = builder.Build(json{{"prefab", prefab.name}});
    builder.ResolveReferences({});
    return tree;
}
}  // namespace

GameObject* Instantiate(const PrefabRef& prefab, Vec3 position, float rotation,
                        GameObject* parent) {
    World& world = World::Current();
    auto tree = BuildCopy(prefab, world);
    if (!tree) return nullptr;
    if (parent) {
        // The requested pose is in world space, while the transform stores it relative to the
        // parent: rotation 90 under a parent at 30 is stored as 60. The template root's own
        // position and rotation are replaced, its scale is kept.
        tree->transform.localPosition = parent->transform.InverseTransformPoint(position);
        tree->transform.localRotation = rotation - parent->transform.Rotation();
    } else {
        tree->transform.localPosition = position;
        tree->transform.localRotation = rotation;
    }
    return world.Adopt(std::move(tree), parent);
}

// Without a pose the copy keeps the template's own local position and rotation under the parent.
GameObject* Instantiate(const PrefabRef& prefab, GameObject* parent) {
    World& world = World::Current();
    auto tree = BuildCopy(prefab, world);
    return tree ? world.Adopt(std::move(tree), parent) : nullptr;
}

}  // namespace vh
