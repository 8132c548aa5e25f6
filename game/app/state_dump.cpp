/*
 * Builds one JSON snapshot of the running game: time, the object trees of the scenes, settings,
 * reminders and log. DumpState is the entry; it calls DumpScene for each loaded scene and for the
 * persistent one, and DumpObject then walks down from each root. World and settings are passed in,
 * while reminders and log lines come from program-wide state. Inactive objects are written like
 * active ones, with "active" telling them apart.
 */
#include "game/app/state_dump.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/clock.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/json_reflector.hpp"
#include "engine/services/notifications.hpp"
#include "engine/storage/preference_store.hpp"

namespace vh {

using nlohmann::json;

json DumpObject(GameObject& o, int depth) {
    json j;
    j["name"] = o.name;
    j["tag"] = o.tag;
    const std::string& layer = Layers::Name(o.layer);
    // A layer without a name is written as its number, so readers must accept a string or a number
    // here.
    j["layer"] = layer.empty() ? json(o.layer) : json(layer);
    j["active"] = o.activeSelf();
    const Transform& t = o.transform;
    j["position"] = {t.localPosition.x, t.localPosition.y, t.localPosition.z};
    j["rotation"] = t.localRotation;
    j["scale"] = {t.localScale.x, t.localScale.y};
    Vec3 world = t.Position();
    j["worldPosition"] = {world.x, world.y, world.z};
    json components = json::array();
    for (const auto& c : o.components()) {
        json fields = FieldsToJson(*c);
        // update() below throws when given anything but an object, so a component without fields
        // gets an empty one.
        if (!fields.is_object()) fields = json::object();
        json entry = {{"type", c->TypeName().empty() ? "(unregistered)" : c->TypeName()}};
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) entry["enabled"] = b->enabled();
        // Merged last, so a component field called "type" or "enabled" replaces the value set
        // above.
        entry.update(fields);
        components.push_back(std::move(entry));
    }
    j["components"] = std::move(components);
    json children = json::array();
    // With a limit of 3, depths 0, 1 and 2 are written, and an object at depth 2 gives just the
    // count of its children. "children" is present either way, empty when cut off.
    if (depth + 1 < kMaxDumpedDepth) {
        for (const auto& child : o.children()) children.push_back(DumpObject(*child, depth + 1));
    } else if (!o.children().empty()) {
        j["childrenLeftOut"] = o.children().size();
    }
    j["children"] = std::move(children);
    return j;
}

namespace {
json DumpScene(Scene& scene, bool active) {
    json objects = json::array();
    for (const auto& root : scene.roots()) objects.push_back(DumpObject(*root));
    return {{"name", scene.name()}, {"active", active}, {"objects", std::move(objects)}};
}
}  // namespace

json DumpState(World& world, const PreferenceStore& prefs) {
    json j;
    j["frame"] = world.time.frameCount;
    j["timeScale"] = world.time.timeScale;
    json scenes = json::array();
    Scene* active = world.scenes().GetActiveScene();
    for (Scene* s : world.scenes().LoadedScenes()) scenes.push_back(DumpScene(*s, s == active));
    // The persistent scene is added last and never marked active.
    scenes.push_back(DumpScene(world.PersistentScene(), false));
    j["scenes"] = std::move(scenes);
    json p = json::object();
    // The visit hands over the value in its stored type, so a number stays a number in the JSON
    // rather than becoming text.
    for (const auto& e : prefs.Entries()) std::visit([&](const auto& v) { p[e.key] = v; }, e.value);
    j["prefs"] = std::move(p);
    json reminders = json::array();
    for (const auto& r : Notifications::Current().Scheduled())
        reminders.push_back({{"due", Clock::Format(r.dueTicks)},
                             {"title", r.notification.title},
                             {"message", r.notification.message}});
    j["reminders"] = std::move(reminders);
    // Read last, so lines logged while the parts above were built are included.
    json log = json::array();
    for (const auto& line : Log::Lines())
        log.push_back({{"level", ToString(line.level)}, {"text", line.text}});
    j["log"] = std::move(log);
    return j;
}

}  // namespace vh
