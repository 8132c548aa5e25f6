/*
 * Builds still pictures of prefabs by cutting their JSON down to names, poses and sprites before
 * any object is made from it. ShowTemplate does the cutting once per prefab and builds a new tree
 * from the kept JSON on each call. ShowPiece goes through it by way of Place, then adds the pose
 * and the extra parts some kinds need.
 */
#include "game/workshop/piece_preview.hpp"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/object_builder.hpp"
#include "engine/serial/scene_library.hpp"

namespace vh {
namespace {
using nlohmann::json;

// Nested prefabs and children both count towards this depth, so a prefab that names itself ends in
// an empty object instead of endless recursion.
constexpr int kMaxDepth = 8;

// Keeps names, poses, the active flag and the sprite renderers; a nested template is
// resolved first and the object's own sprites and children come on top of it.
json SpritesOnly(const json& o, int depth = 0) {
    json out = json::object();
    if (!o.is_object() || depth > kMaxDepth) return out;
    if (o.contains("prefab") && o["prefab"].is_string())
        if (auto base = SceneLibrary::Current().Prefab(o["prefab"].get<std::string>()))
            out = SpritesOnly(base->root, depth + 1);
    for (const char* key : {"name", "active", "position", "rotation", "scale"})
        if (o.contains(key)) out[key] = o[key];
    if (o.contains("components") && o["components"].is_array())
        for (const json& c : o["components"])
            if (c.is_object() && c.value("type", json()) == "SpriteRenderer")
                out["components"].push_back(c);
    if (o.contains("children") && o["children"].is_array())
        for (const json& child : o["children"])
            out["children"].push_back(SpritesOnly(child, depth + 1));
    return out;
}

GameObject* Place(const std::string& prefab, Vec3 at, float rotation, Vec2 scale,
                  GameObject* parent) {
    GameObject* o = ShowTemplate(prefab, parent);
    if (!o) return nullptr;
    o->transform.localPosition = at;
    o->transform.localRotation = rotation;
    o->transform.localScale = scale;
    return o;
}
}  // namespace

GameObject* ShowTemplate(const std::string& prefab, GameObject* parent) {
    // Lives as long as the process, so later calls skip the cutting. A prefab that isn't found is
    // not remembered and is looked up again next time.
    static std::map<std::string, json> made;
    auto found = made.find(prefab);
    if (found == made.end()) {
        auto source = SceneLibrary::Current().Prefab(prefab);
        if (!source) return nullptr;
        found = made.emplace(prefab, SpritesOnly(source->root)).first;
    }
    World& world = World::Current();
    ObjectBuilder builder(world, SceneLibrary::Current(), "preview of " + prefab);
    auto tree = builder.Build(found->second);
    builder.ResolveReferences({});
    return tree ? world.Adopt(std::move(tree), parent) : nullptr;
}

GameObject* ShowPiece(const WorkshopPiece& piece, GameObject* parent) {
    const PieceKind& kind = PieceKinds()[piece.kind];
    const std::string id = kind.id;
    const Vec3 at{PieceX(piece), PieceY(piece), 0};
    const float s = PieceScale(piece);
    // A post grows in height alone and keeps its width; the other kinds scale evenly.
    GameObject* shown = Place(kind.prefab, at, PieceRotation(piece),
                              id == "post" ? Vec2{1, s} : Vec2{s, s}, parent);
    if (!shown) return nullptr;
    if (id == "armored" || id == "chief")
        if (GameObject* armor = shown->Find("Armor")) armor->SetActive(true);
    // The added parts are children of the piece, so their offsets are in its local space and they
    // turn and scale along with it.
    if (id == "gallows") Place("Gallows", {0, 1.75f, 0}, 0, {1, 1}, shown);
    if (id == "lift" || id == "ferry") Place("Enemy", {0, 0.85f, 0}, 0, {1, 1}, shown);
    return shown;
}

}  // namespace vh
