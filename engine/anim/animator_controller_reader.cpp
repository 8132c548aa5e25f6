// Reads animator controllers from JSON (format in animator_controller.hpp).
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"

namespace vh {
namespace {

using nlohmann::json;

class ControllerReader {
  public:
    explicit ControllerReader(std::string name) { controller_.name = std::move(name); }

    AnimatorController Read(const json& root) {
        for (const json& p : root.value("parameters", json::array())) ReadParameter(p);
        for (const json& c : root.value("clips", json::array())) ReadClip(c);
        for (const json& l : root.value("layers", json::array())) ReadLayer(l);
        if (controller_.layers.empty()) Problem("has no layers");
        return std::move(controller_);
    }

  private:
    void Problem(const std::string& what) {
        Log::Warning("Animator controller '" + controller_.name + "' " + what);
    }

    void ReadParameter(const json& p) {
        AnimatorParameter parameter;
        parameter.name = p.at("name").get<std::string>();
        std::string type = p.value("type", "bool");
        if (type == "trigger") {
            parameter.type = ParameterType::Trigger;
        } else if (type != "bool") {
            Problem("gives parameter '" + parameter.name + "' the unknown type '" + type + "'");
            return;
        }
        parameter.defaultValue = p.value("default", false);
        controller_.parameters.push_back(parameter);
    }

    static bool PropertyFromName(const std::string& name, TrackProperty& out) {
        static const std::map<std::string, TrackProperty> kNames = {
            {"position", TrackProperty::Position},
            {"scale", TrackProperty::Scale},
            {"rotation", TrackProperty::Rotation},
            {"alpha", TrackProperty::Alpha},
            {"active", TrackProperty::Active}};
        auto it = kNames.find(name);
        if (it == kNames.end()) return false;
        out = it->second;
        return true;
    }

    static float Number(const json& v) {
        return v.is_boolean() ? (v.get<bool>() ? 1.f : 0.f) : v.get<float>();
    }

    static Keyframe ReadKey(const json& k, TrackProperty property) {
        Keyframe key;
        key.time = k.at(0).get<float>();
        float x = Number(k.at(1));
        bool uniform = k.size() < 3;
        key.value = {x, uniform ? (property == TrackProperty::Scale ? x : 0.f) : Number(k.at(2))};
        return key;
    }

    void ReadClip(const json& c) {
        AnimationClip clip;
        clip.name = c.at("name").get<std::string>();
        for (const json& t : c.value("tracks", json::array())) {
            AnimationTrack track;
            std::string property = t.at("property").get<std::string>();
            if (!PropertyFromName(property, track.property)) {
                Problem("clip '" + clip.name + "' has the unknown property '" + property + "'");
                continue;
            }
            track.path = t.value("path", "");
            track.component = t.value("component", "");
            track.recursive = t.value("recursive", false);
            if (t.value("interpolation", "linear") == "smooth")
                track.interpolation = Interpolation::Smooth;
            for (const json& k : t.at("keys")) track.keys.push_back(ReadKey(k, track.property));
            if (track.keys.empty()) {
                Problem("clip '" + clip.name + "' has a track without keys");
                continue;
            }
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
            track.id = track.path + "|" + property + "|" + track.component;
            clip.length = std::max(clip.length, track.keys.back().time);
            clip.tracks.push_back(std::move(track));
        }
        clip.length = c.value("length", clip.length);
        controller_.clips.push_back(std::move(clip));
    }

    int FindClip(const std::string& name) const {
        for (size_t i = 0; i < controller_.clips.size(); ++i)
            if (controller_.clips[i].name == name) return int(i);
        return -1;
    }

    static int FindState(const AnimatorLayer& layer, const std::string& name) {
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) return int(i);
        return -1;
    }

    void ReadLayer(const json& l) {
        AnimatorLayer layer;
        layer.name = l.value("name", "Base Layer");
        for (const json& s : l.at("states")) {
            AnimatorState state;
            state.name = s.at("name").get<std::string>();
            std::string clip = s.value("clip", "");
            state.clip = clip.empty() ? -1 : FindClip(clip);
            if (!clip.empty() && state.clip < 0)
                Problem("state '" + state.name + "' names the unknown clip '" + clip + "'");
            state.speed = s.value("speed", 1.0f);
            state.loop = s.value("loop", false);
            layer.states.push_back(std::move(state));
        }
        if (layer.states.empty()) {
            Problem("layer '" + layer.name + "' has no states");
            return;
        }
        std::string defaultState = l.value("defaultState", layer.states.front().name);
        layer.defaultState = std::max(0, FindState(layer, defaultState));
        for (const json& t : l.value("transitions", json::array())) ReadTransition(t, layer);
        controller_.layers.push_back(std::move(layer));
    }

    void ReadTransition(const json& t, AnimatorLayer& layer) {
        AnimatorTransition transition;
        std::string from = t.value("from", "Any State");
        std::string to = t.at("to").get<std::string>();
        transition.from =
            from == "Any State" ? AnimatorTransition::kAnyState : FindState(layer, from);
        transition.to = FindState(layer, to);
        if ((from != "Any State" && transition.from < 0) || transition.to < 0) {
            Problem("has a transition " + from + " -> " + to + " to or from an unknown state");
            return;
        }
        for (const json& c : t.value("conditions", json::array())) {
            std::string parameter = c.at("parameter").get<std::string>();
            AnimatorCondition condition{controller_.FindParameter(parameter), c.value("is", true)};
            if (condition.parameter < 0) {
                Problem("has a transition " + from + " -> " + to + " on the unknown parameter '" +
                        parameter + "'");
                return;
            }
            transition.conditions.push_back(condition);
        }
        transition.hasExitTime = t.value("hasExitTime", false);
        transition.exitTime = t.value("exitTime", 1.0f);
        transition.duration = t.value("duration", 0.0f);
        transition.canTransitionToSelf = t.value("canTransitionToSelf", false);
        layer.transitions.push_back(std::move(transition));
    }

    AnimatorController controller_;
};

std::shared_ptr<const AnimatorController> ParseAnimatorController(const std::string& text,
                                                                  const std::string& name,
                                                                  std::string* error) {
    try {
        json root = json::parse(text);
        AnimatorController controller = ControllerReader(name).Read(root);
        if (controller.layers.empty()) {
            if (error) *error = "it has no usable layer";
            return nullptr;
        }
        return std::make_shared<const AnimatorController>(std::move(controller));
    } catch (const json::exception& e) {
        if (error) *error = std::string("it is malformed (") + e.what() + ")";
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& name,
                                                                 std::string* error) {
    // Keyed by file so that tests reading other asset folders get their own copies.
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    std::string relative = "anims/" + name + ".json";
    std::string key = Assets::PathOf(relative).string();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::optional<std::string> text = Assets::ReadText(relative);
    if (!text) {
        if (error) *error = "there is no " + relative;
        return nullptr;
    }
    auto controller = ParseAnimatorController(*text, name, error);
    if (controller) cache[key] = controller;
    return controller;
}

}  // namespace vh
