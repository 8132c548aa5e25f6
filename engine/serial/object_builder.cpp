/*
 * Turns JSON object entries into GameObject trees that the caller owns, recursing through children
 * and through the templates they name; unusable entries are logged and skipped. Reference fields
 * cannot be bound while their targets may still be unbuilt, so Build only queues them in refs_.
 * ResolveReferences must therefore run after the last Build, while the built trees are still
 * alive. file_, depth_ and prefabStack_ describe the current point of the recursion and are put
 * back on the way out.
 */
#include "engine/serial/object_builder.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/layers.hpp"
#include "engine/serial/component_registry.hpp"
#include "engine/serial/json_fields.hpp"
#include "engine/serial/json_reflector.hpp"
#include "engine/serial/scene_library.hpp"

namespace vh {

using nlohmann::json;

ObjectBuilder::ObjectBuilder(World& world, const SceneLibrary& library, std::string file)
    : world_(world), library_(library), file_(std::move(file)) {}

void ObjectBuilder::Problem(const std::string& text) const {
    Log::Warning(file_ + ": " + text);
}

std::unique_ptr<GameObject> ObjectBuilder::Build(const json& object) {
    return BuildObject(object, "");
}

std::unique_ptr<GameObject> ObjectBuilder::BuildObject(const json& j,
                                                       const std::string& parentPath) {
    if (!j.is_object()) {
        Problem("an object entry under '" + parentPath + "' is not a JSON object; skipped");
        return nullptr;
    }
    if (depth_ >= kMaxDepth) {
        Problem("objects under '" + parentPath + "' are nested more than " +
                std::to_string(kMaxDepth) + " deep; skipped");
        return nullptr;
    }
    // The first object enters with depth_ at 0, so 64 levels pass and the 65th is refused. A
    // template copy uses two levels, one for the object naming it and one for the template's root.
    ++depth_;
    auto o = BuildCheckedObject(j, parentPath);
    --depth_;
    return o;
}

std::unique_ptr<GameObject> ObjectBuilder::BuildCheckedObject(const json& j,
                                                              const std::string& parentPath) {
    std::unique_ptr<GameObject> o;
    const json* prefab = JsonMember(j, "prefab");
    if (prefab && !prefab->is_string()) {
        Problem("an object under '" + parentPath + "' names the template " + JsonDescribe(*prefab) +
                "; skipped");
        return nullptr;
    }
    if (prefab) {
        std::string name = prefab->get<std::string>();
        auto data = library_.Prefab(name);
        // A name is on the stack only while its template's root is being built. Two siblings may
        // thus copy the same template, but A holding B holding A stops at the second A, which
        // would otherwise recurse until the depth limit.
        if (std::find(prefabStack_.begin(), prefabStack_.end(), name) != prefabStack_.end()) {
            Problem("template '" + name + "' contains itself; copy skipped");
            return nullptr;
        }
        if (!data) return nullptr;  // Prefab() logged it
        size_t firstRef = refs_.size();
        prefabStack_.push_back(name);
        // Messages raised inside the template should name its file. The outer name returns before
        // the overrides below are applied, because those come from the outer file.
        std::string outerFile = file_;
        file_ = data->file;
        o = BuildObject(data->root, parentPath);
        file_ = outerFile;
        prefabStack_.pop_back();
        if (!o) return nullptr;
        // References queued since firstRef came from this template and are relative to this copy's
        // root: with firstRef 2 and three new entries, 2 to 4 are scoped here. Nested templates
        // have already claimed theirs, so a set scope is kept. This must happen before
        // ApplyComponents, whose override references belong to the enclosing file.
        for (size_t i = firstRef; i < refs_.size(); ++i)
            if (!refs_[i].scope) refs_[i].scope = o.get();
        ApplyObjectKeys(*o, j);
        if (auto c = j.find("components"); c != j.end()) ApplyComponents(*o, *c, true);
    } else {
        o = std::make_unique<GameObject>(world_, "GameObject");
        ApplyObjectKeys(*o, j);
        if (auto c = j.find("components"); c != j.end()) ApplyComponents(*o, *c, false);
    }
    // For a template copy these children are added after the ones the template brought; they
    // replace none.
    if (auto c = j.find("children"); c != j.end()) BuildChildren(*o, *c);
    return o;
}

void ObjectBuilder::ApplyObjectKeys(GameObject& o, const json& j) {
    // Current values serve as fallbacks, so a key missing from an override keeps what the template
    // set. The message hook reads o.name when called, so later problems carry the new name.
    JsonFields fields(j, [&](const std::string& p) { Problem("object '" + o.name + "': " + p); });
    o.name = fields.String("name", o.name);
    o.tag = fields.String("tag", o.tag);
    if (const json* v = JsonMember(j, "layer")) {
        auto index = JsonInt(*v);
        auto named = JsonString(*v);
        if (index && *index >= 0 && *index < Layers::kCount)
            o.layer = *index;
        else if (named && Layers::FromName(*named) >= 0)
            o.layer = Layers::FromName(*named);
        else
            Problem("object '" + o.name + "' has an unknown layer " + JsonDescribe(*v) +
                    "; Default used");
    }
    if (fields.Has("active")) o.SetActive(fields.Bool("active", o.activeSelf()));
    JsonReader::Hooks hooks;
    hooks.problem = [&](const std::string& p) { Problem("object '" + o.name + "': " + p); };
    // UnknownKeys is not asked here: it would list keys such as "components" and "children", which
    // are read elsewhere.
    JsonReader reader(j, hooks);
    reader.Field("position", o.transform.localPosition);
    reader.Field("rotation", o.transform.localRotation);
    reader.Field("scale", o.transform.localScale);
}

void ObjectBuilder::ApplyComponents(GameObject& o, const json& list, bool overrideExisting) {
    if (!list.is_array()) {
        Problem("'components' of '" + o.name + "' is not a list; ignored");
        return;
    }
    for (const json& c : list) {
        const json* typeField = JsonMember(c, "type");
        auto type = typeField ? JsonString(*typeField) : std::nullopt;
        if (!type) {
            Problem("a component of object '" + o.name + "' has " +
                    (typeField ? "the type " + JsonDescribe(*typeField) : std::string("no type")) +
                    "; skipped");
            continue;
        }
        const ComponentType* info = ComponentRegistry::Instance().Find(*type);
        if (!info) {
            Problem("unknown component type '" + *type + "' on object '" + o.name + "'; skipped");
            continue;
        }
        Component* target = nullptr;
        if (overrideExisting) {
            // With several components of one type the last one takes the override. Without
            // overrideExisting each valid entry adds a component, so a plain object may hold
            // duplicates of a type.
            for (const auto& existing : o.components())
                if (existing->TypeName() == info->name) target = existing.get();
        }
        if (!target) target = o.AddComponent(info->create(), info->name, info->order, info->hooks);

        JsonReader::Hooks hooks;
        std::string owner = info->name + " on '" + o.name + "'";
        hooks.problem = [&](const std::string& p) { Problem(owner + ": " + p); };
        hooks.prefab = [&](const std::string& name) { return library_.Prefab(name); };
        // The slot's bind function refers to the Ref field inside the component, so that component
        // must stay in place until ResolveReferences. An override's reference is queued after the
        // template's own and is therefore bound last and wins.
        hooks.reference = [&](const std::string& path, RefSlot slot) {
            refs_.push_back({path, std::move(slot), nullptr, owner});
        };
        JsonReader reader(c, hooks);
        target->Reflect(reader);
        for (const auto& key : reader.UnknownKeys())
            Problem("unknown field '" + key + "' of " + owner + "; ignored");
    }
}

void ObjectBuilder::BuildChildren(GameObject& o, const json& list) {
    if (!list.is_array()) {
        Problem("'children' of '" + o.name + "' is not a list; ignored");
        return;
    }
    for (const json& c : list) {
        auto child = BuildObject(c, o.name);
        if (!child) continue;
        // The child's subtree is complete by now, but o itself may not have a parent yet. Active
        // state is therefore refreshed again higher up, when o is attached in its turn.
        child->parent_ = &o;
        std::vector<GameObject*> changed;
        child->RefreshActiveInHierarchy(changed);
        o.children_.push_back(std::move(child));
    }
}

void ObjectBuilder::ResolveReferences(const std::vector<GameObject*>& roots) {
    for (auto& r : refs_) {
        GameObject* found = nullptr;
        if (r.scope) {
            found = r.path.empty() || r.path == "." ? r.scope : r.scope->Find(r.path);
        } else {
            // "Ship/Mast/Flag" looks for roots named "Ship" and asks each for "Mast/Flag" until
            // one has it, so roots sharing a name are all tried. Without a slash the whole path is
            // the root's name.
            size_t slash = r.path.find('/');
            std::string first = r.path.substr(0, slash);
            for (GameObject* root : roots) {
                if (root->name != first) continue;
                found = slash == std::string::npos ? root : root->Find(r.path.substr(slash + 1));
                if (found) break;
            }
        }
        if (!found)
            Problem("reference '" + r.path + "' of " + r.owner + " names no object; left empty");
        // Binding also happens with nullptr, which clears whatever the field held before.
        r.slot.bind(found);
    }
    refs_.clear();
}

}  // namespace vh
