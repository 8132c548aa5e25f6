// Reads animator controllers from JSON (format in animator_controller.hpp).
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/assets.hpp"
#include "engine/serial/json_fields.hpp"
#include "engine/serial/json_file.hpp"

namespace vh {
namespace {

using nlohmann::json;

// Turns parsed JSON into one controller, replacing names by indexes into its vectors as it goes.
// An element that cannot be used is logged and left out, and reading goes on. Good for one Read,
// which moves the result out.
class ControllerReader {
  public:
    explicit ControllerReader(std::string name) { controller_.name = std::move(name); }

    AnimatorController Read(const json& root) {
        JsonFields fields = Fields(root, "");
        // This order matters: states look up clips and conditions look up parameters by name, so
        // both lists must be complete before the layers are read. The order of the lists in the
        // file is free.
        for (const json& p : fields.List("parameters")) ReadParameter(p);
        for (const json& c : fields.List("clips")) ReadClip(c);
        for (const json& l : fields.List("layers")) ReadLayer(l);
        if (controller_.layers.empty()) Problem("has no layers");
        return std::move(controller_);
    }

  private:
    void Problem(const std::string& what) {
        Log::Warning("Animator controller '" + controller_.name + "' " + what);
    }

    // Problems inside an element name the element and say that it is left out.
    JsonFields Fields(const json& element, std::string where) {
        // The callback is used after this function returns, so where is captured by copy.
        return JsonFields(element, [this, where](const std::string& p) {
            Problem((where.empty() ? "" : where + ": ") + p);
        });
    }

    // A parameter dropped here gets no index, so transitions that test it are dropped in
    // ReadTransition as well.
    void ReadParameter(const json& p) {
        JsonFields fields = Fields(p, "a parameter");
        auto name = fields.RequiredString("name");
        if (!name) return;
        AnimatorParameter parameter;
        parameter.name = *name;
        std::string type = fields.String("type", "bool");
        if (type == "trigger") {
            parameter.type = ParameterType::Trigger;
        } else if (type != "bool") {
            Problem("gives parameter '" + parameter.name + "' the unknown type '" + type + "'");
            return;
        }
        parameter.defaultValue = fields.Bool("default", false);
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

    // true becomes 1 and false 0, which puts active keys on either side of the 0.5 threshold.
    static std::optional<float> Number(const json& v) {
        if (auto b = JsonBool(v)) return *b ? 1.f : 0.f;
        return JsonFloat(v);
    }

    static std::optional<Keyframe> ReadKey(const json& k, TrackProperty property) {
        // Two entries carry a time and one value, three carry x and y; other sizes are refused,
        // and ReadTrack logs the key.
        if (!k.is_array() || k.size() < 2 || k.size() > 3) return std::nullopt;
        auto time = JsonFloat(k[0]);
        auto x = Number(k[1]);
        const bool uniform = k.size() < 3;
        auto y = uniform ? std::optional<float>(property == TrackProperty::Scale ? *x : 0.f)
                         : Number(k[2]);
        if (!time || !x || !y) return std::nullopt;
        return Keyframe{*time, {*x, *y}};
    }

    // A clip whose tracks were all dropped is still stored, so states naming it resolve.
    void ReadClip(const json& c) {
        JsonFields fields = Fields(c, "a clip");
        auto name = fields.RequiredString("name");
        if (!name) return;
        AnimationClip clip;
        clip.name = *name;
        for (const json& t : fields.List("tracks")) {
            if (auto track = ReadTrack(t, clip.name)) {
                // ReadTrack returns sorted keys and at least one, so back() exists and is the
                // track's latest time.
                clip.length = std::max(clip.length, track->keys.back().time);
                clip.tracks.push_back(std::move(*track));
            }
        }
        // Tracks ending at 0.4 and 0.7 give 0.7. If the file sets a length of 1, the clip lasts 1
        // s instead and holds its final values for the last 0.3 s.
        clip.length = fields.Float("length", clip.length);
        controller_.clips.push_back(std::move(clip));
    }

    // An empty result drops this track alone; the rest of the clip is kept.
    std::optional<AnimationTrack> ReadTrack(const json& t, const std::string& clip) {
        JsonFields fields = Fields(t, "clip '" + clip + "'");
        AnimationTrack track;
        auto property = fields.RequiredString("property");
        if (!property) return std::nullopt;
        if (!PropertyFromName(*property, track.property)) {
            Problem("clip '" + clip + "' has the unknown property '" + *property + "'");
            return std::nullopt;
        }
        track.path = fields.String("path", "");
        track.component = fields.String("component", "");
        track.recursive = fields.Bool("recursive", false);
        // Any other text means linear, without a message.
        if (fields.String("interpolation", "linear") == "smooth")
            track.interpolation = Interpolation::Smooth;
        for (const json& k : fields.List("keys")) {
            if (auto key = ReadKey(k, track.property))
                track.keys.push_back(*key);
            else
                Problem("clip '" + clip + "' has the key " + JsonDescribe(k) +
                        ", not [time, value] or [time, x, y]; left out");
        }
        // Tested after the loop, since unusable keys may have left none, and a track must have at
        // least one to be sampled.
        if (track.keys.empty()) {
            Problem("clip '" + clip + "' has a track without keys");
            return std::nullopt;
        }
        // The file may list keys in any order. The sort is stable, so keys with the same time keep
        // their file order.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        // Scaling the child Tries gives "Tries|scale|". During a fade, Animator::ApplyLayer blends
        // two tracks only when these texts are equal; recursive and interpolation take no part.
        track.id = track.path + "|" + *property + "|" + track.component;
        return track;
    }

    // With duplicate names the first clip wins. Indexes stay valid because clips are only
    // appended.
    int FindClip(const std::string& name) const {
        for (size_t i = 0; i < controller_.clips.size(); ++i)
            if (controller_.clips[i].name == name) return int(i);
        return -1;
    }

    // Searches one layer, so a transition cannot lead into another layer.
    static int FindState(const AnimatorLayer& layer, const std::string& name) {
        for (size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) return int(i);
        return -1;
    }

    // States come first because the default state and the transitions are looked up among them. A
    // layer without states is dropped, since an animator indexes the current state of every layer
    // it runs.
    void ReadLayer(const json& l) {
        JsonFields fields = Fields(l, "a layer");
        AnimatorLayer layer;
        layer.name = fields.String("name", "Base Layer");
        for (const json& s : fields.List("states")) {
            JsonFields state = Fields(s, "layer '" + layer.name + "', a state");
            if (auto name = state.RequiredString("name"))
                layer.states.push_back(ReadState(state, *name));
        }
        if (layer.states.empty()) {
            Problem("layer '" + layer.name + "' has no states");
            return;
        }
        std::string defaultState = fields.String("defaultState", layer.states.front().name);
        // An unknown name gives -1, which max turns into the first state, without a message.
        layer.defaultState = std::max(0, FindState(layer, defaultState));
        for (const json& t : fields.List("transitions")) ReadTransition(t, layer);
        controller_.layers.push_back(std::move(layer));
    }

    // With an unknown clip the state is kept with clip -1, so transitions to it still resolve and
    // it counts as one second long.
    AnimatorState ReadState(const JsonFields& fields, const std::string& name) {
        AnimatorState state;
        state.name = name;
        std::string clip = fields.String("clip", "");
        state.clip = clip.empty() ? -1 : FindClip(clip);
        if (!clip.empty() && state.clip < 0)
            Problem("state '" + state.name + "' names the unknown clip '" + clip + "'");
        state.speed = fields.Float("speed", 1.0f);
        state.loop = fields.Bool("loop", false);
        return state;
    }

    // All or nothing: a state or parameter name that does not resolve drops the whole transition.
    void ReadTransition(const json& t, AnimatorLayer& layer) {
        JsonFields fields = Fields(t, "layer '" + layer.name + "', a transition");
        AnimatorTransition transition;
        std::string from = fields.String("from", "Any State");
        auto to = fields.RequiredString("to");
        if (!to) return;
        transition.from =
            from == "Any State" ? AnimatorTransition::kAnyState : FindState(layer, from);
        transition.to = FindState(layer, *to);
        // kAnyState and a failed FindState are both -1, so the text of from has to tell them
        // apart.
        if ((from != "Any State" && transition.from < 0) || transition.to < 0) {
            Problem("has a transition " + from + " -> " + *to + " to or from an unknown state");
            return;
        }
        for (const json& c : fields.List("conditions")) {
            JsonFields condition = Fields(c, "transition " + from + " -> " + *to);
            auto parameter = condition.RequiredString("parameter");
            // Leaving out just this condition would let the transition fire more often than the
            // file asks, so all of it goes.
            if (!parameter) return;
            AnimatorCondition test{controller_.FindParameter(*parameter),
                                   condition.Bool("is", true)};
            if (test.parameter < 0) {
                Problem("has a transition " + from + " -> " + *to + " on the unknown parameter '" +
                        *parameter + "'");
                return;
            }
            transition.conditions.push_back(test);
        }
        transition.hasExitTime = fields.Bool("hasExitTime", false);
        transition.exitTime = fields.Float("exitTime", 1.0f);
        transition.duration = fields.Float("duration", 0.0f);
        transition.canTransitionToSelf = fields.Bool("canTransitionToSelf", false);
        layer.transitions.push_back(std::move(transition));
    }

    AnimatorController controller_;
};

}  // namespace

// The error text is set only when nothing is returned; problems inside a usable file are just
// logged. error may be null.
std::shared_ptr<const AnimatorController> ParseAnimatorController(std::string_view text,
                                                                  const std::string& name,
                                                                  std::string* error) {
    std::string broken;
    auto root = ParseJsonText(text, broken);
    if (!root) {
        if (error) *error = "anims/" + name + ".json: " + broken;
        return nullptr;
    }
    if (!root->is_object()) {
        if (error) *error = "it is not one JSON object";
        return nullptr;
    }
    AnimatorController controller = ControllerReader(name).Read(*root);
    // This can be so even when the file lists layers, as ReadLayer drops those without states.
    if (controller.layers.empty()) {
        if (error) *error = "it has no usable layer";
        return nullptr;
    }
    return std::make_shared<const AnimatorController>(std::move(controller));
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& name,
                                                                 std::string* error) {
    // Keyed by file so that tests reading other asset folders get their own copies.
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    std::string relative = "anims/" + name + ".json";
    std::string key = Assets::PathOf(relative).string();
    // Later callers share the first one's controller. The file is not read again, so edits to it
    // do not show while the program runs, and error is left untouched.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::optional<std::string> text = Assets::ReadText(relative);
    if (!text) {
        if (error) *error = "there is no " + relative;
        return nullptr;
    }
    auto controller = ParseAnimatorController(*text, name, error);
    // Failures are not cached, so the next request for that name tries the file again.
    if (controller) cache[key] = controller;
    return controller;
}

}  // namespace vh
