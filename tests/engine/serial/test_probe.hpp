/*
 * Supplies a component whose Reflect passes its fields by name to a Reflector, so one list of
 * names serves both reading and writing. RegisterTestProbe enters the type in the shared registry
 * and has to run before a scene with a probe is loaded.
 */
#pragma once
// A component with one field of every kind the registry handles.
#include "engine/serial/component_registry.hpp"
#include "engine/serial/reflect.hpp"

namespace vh::test {

enum class ProbeMode { A, B, C };

struct ProbeSetting {
    std::string name;
    int value = 0;
    // Lets the entries of a settings list be read and written field by field, like the component
    // itself.
    void Reflect(Reflector& r) {
        r.Field("name", name);
        r.Field("value", value);
    }
};

struct TestProbe : Behaviour {
    // These starting values are what remains when a file's value cannot be used; tests compare
    // against them.
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Vec2 offset;
    Vec3 point;
    Color tint;
    ProbeMode mode = ProbeMode::A;
    Ref<GameObject> target;
    Ref<TestProbe> partner;
    PrefabRef prefab;
    std::vector<Vec2> points;
    std::vector<std::string> names;
    std::vector<ProbeSetting> settings;

    void Reflect(Reflector& r) override {
        r.Field("flag", flag);
        r.Field("count", count);
        r.Field("speed", speed);
        r.Field("label", label);
        r.Field("offset", offset);
        r.Field("point", point);
        r.Field("tint", tint);
        r.Field("mode", mode);
        r.Field("target", target);
        r.Field("partner", partner);
        r.Field("prefab", prefab);
        r.Field("points", points);
        r.Field("names", names);
        r.Field("settings", settings);
    }
};

inline void RegisterTestProbe() {
    ComponentRegistry::Instance().Add<TestProbe>("TestProbe");
}

}  // namespace vh::test
