/*
 * Searches one scene's object tree depth first, with a shared walk that skips inactive and
 * destroyed objects together with everything below them.
 */
#include "game/level/scene_search.hpp"

#include "engine/scene/scene.hpp"

namespace vh {
namespace {
// A visitor returns true to stop the search, and that true is passed up through every level of the
// recursion.
template <class Visit>
bool Walk(GameObject& o, const Visit& visit) {
    if (!o.activeInHierarchy() || o.IsDestroyed()) return false;
    if (visit(o)) return true;
    for (const auto& child : o.children())
        if (Walk(*child, visit)) return true;
    return false;
}
}  // namespace

GameObject* FindInScene(const Scene* scene, std::string_view name) {
    if (!scene) return nullptr;
    GameObject* found = nullptr;
    for (const auto& root : scene->roots()) {
        // The assignment inside the condition stores the match and, being non-null, also yields
        // the true that ends the walk.
        if (Walk(*root, [&](GameObject& o) { return o.name == name && (found = &o); })) break;
    }
    return found;
}

std::vector<GameObject*> FindAllWithTagInScene(const Scene* scene, std::string_view tag) {
    std::vector<GameObject*> out;
    if (!scene) return out;
    for (const auto& root : scene->roots()) {
        Walk(*root, [&](GameObject& o) {
            if (o.tag == tag) out.push_back(&o);
            // Returning false keeps the walk going after a match, so all of them are collected.
            return false;
        });
    }
    return out;
}

}  // namespace vh
