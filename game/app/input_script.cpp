/*
 * Turns a JSON list of events into calls on the world's input, each on the frame it names.
 * FromFile reads the list and FromJson passes its events to Schedule, which checks them and queues
 * them by frame in events_; Apply then takes out those of the current frame and Run plays them.
 * Values of the built-in actions are checked on the way in, so Run reads them without another
 * test, while an action's name is looked up only when it plays. Custom actions queue their
 * follow-up events through the same Schedule.
 */
#include "game/app/input_script.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/clickable.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/json_fields.hpp"
#include "engine/serial/json_file.hpp"

namespace vh {

using nlohmann::json;

namespace {
constexpr const char* kPositionActions[] = {"pointer", "down", "up"};
constexpr const char* kTextActions[] = {"key", "text", "click"};

// What is wrong with the built-in parts of an event, or "" when nothing is.
std::string EventProblem(const json& e) {
    if (const json* space = JsonMember(e, "space")) {
        auto name = JsonString(*space);
        if (!name || (*name != "world" && *name != "screen"))
            return "\"space\" should be \"world\" or \"screen\", found " + JsonDescribe(*space);
    }
    // Each built-in key that is present is checked, even one Run would not reach, such as an "up"
    // beside a "down".
    for (const char* key : kPositionActions)
        if (const json* v = JsonMember(e, key); v && !JsonPoint(*v))
            return "\"" + std::string(key) + "\" should be [x, y], found " + JsonDescribe(*v);
    for (const char* key : kTextActions)
        if (const json* v = JsonMember(e, key); v && !v->is_string())
            return "\"" + std::string(key) + "\" should be a string, found " + JsonDescribe(*v);
    return "";
}
}  // namespace

std::optional<InputScript> InputScript::FromFile(const std::string& path, std::string& error) {
    auto events = ReadEvents(path, error);
    if (!events) return std::nullopt;
    return FromJson(*events, path);
}

std::optional<json> InputScript::ReadEvents(const std::string& path, std::string& error) {
    std::error_code ec;
    std::ifstream in;
    // On some platforms a folder opens as a stream too, so only a regular file gets that far. With
    // `ec` given, a failing lookup returns false instead of throwing.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        error = "input script " + path + " cannot be read (expected a JSON file)";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string broken;
    auto events = ParseJsonText(text.str(), broken);
    if (!events) {
        error = "input script " + path + ": " + broken;
        return std::nullopt;
    }
    if (!events->is_array()) {
        error =
            "input script " + path + " should be a list of events, found " + JsonDescribe(*events);
        return std::nullopt;
    }
    return events;
}

InputScript InputScript::FromJson(const json& events, const std::string& source) {
    InputScript script;
    script.source_ = source;
    if (!events.is_array()) {
        Log::Warning("Input script " + source + " must be a list of events; no input is played");
        return script;
    }
    // Custom actions are not registered on the new script yet, so an unknown name passes here and
    // is refused only on its frame.
    for (const auto& e : events) script.Schedule(e);
    return script;
}

void InputScript::AddAction(const std::string& name, Action action) {
    actions_[name] = std::move(action);
}

void InputScript::Refuse(const json& event, const std::string& why) const {
    constexpr size_t kShown = 120;
    // The default dump() throws on invalid UTF-8; `replace` writes a substitute character, so the
    // warning about such an event still comes out.
    std::string text = event.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > kShown) text = text.substr(0, kShown) + "...";
    Log::Warning("Input script " + source_ + ": " + why + " in " + text + "; skipped");
}

void InputScript::Schedule(json event) {
    const json* frameField = JsonMember(event, "frame");
    // There is no rounding or conversion: 10.0 and "10" are both refused.
    if (!frameField || !frameField->is_number_integer()) {
        Refuse(event, "an event needs a whole \"frame\"");
        return;
    }
    // An integer such as 9223372036854775808 passes the test above, because the parser keeps it as
    // unsigned, so the range needs its own check.
    auto frame = JsonInt64(*frameField);
    if (!frame) {
        Refuse(event, "frame " + frameField->dump() + " is beyond any run");
        return;
    }
    if (*frame < 1) {
        Refuse(event, "frame " + std::to_string(*frame) + " is before the first frame (1)");
        return;
    }
    if (std::string problem = EventProblem(event); !problem.empty()) {
        Refuse(event, problem);
        return;
    }
    // A multimap keeps several events for one frame side by side, so a later one does not replace
    // an earlier one.
    events_.emplace(*frame, std::move(event));
}

void InputScript::ReportUnplayed(long long lastFrame) const {
    // upper_bound passes over lastFrame itself: with events at 100, 120 and 120 and a last frame
    // of 100, the count is 2 and the first is at 120.
    auto first = events_.upper_bound(lastFrame);
    const auto count = std::distance(first, events_.end());
    if (count == 0) return;
    Log::Warning("Input script " + source_ + ": " + std::to_string(count) +
                 " event(s) after the last frame (" + std::to_string(lastFrame) +
                 ") not played, the first at frame " + std::to_string(first->first));
}

std::optional<Vec2> InputScript::ScreenPosition(const json& v, bool screenSpace, World&) {
    auto p = JsonPoint(v);
    if (!p || screenSpace) return p;
    // World points lie on the plane z = 0. Without a main camera there is nothing to convert with,
    // and the point is returned unchanged.
    Camera* cam = Camera::Main();
    if (!cam) return p;
    Vec3 s = cam->WorldToScreen(Vec3{*p, 0});
    return Vec2{s.x, s.y};
}

void InputScript::Apply(long long frame, World& world) {
    // Set before any event plays, as actions read currentFrame() to place what they schedule.
    frame_ = frame;
    // Actions may schedule events for this same frame; take them as they come.
    for (auto it = events_.find(frame); it != events_.end() && it->first == frame;
         it = events_.find(frame)) {
        // Moved out and erased before it runs, so that the next find cannot return it again and
        // the action is free to add to events_. The loop ends only when the frame has no events
        // left, so an action must not keep queueing for its own frame.
        json event = std::move(it->second);
        events_.erase(it);
        Run(event, world);
    }
}

// Plays one action per event, the first that matches in the order below: with both "pointer" and
// "down", only the pointer moves. Built-in names come before custom ones, so an action added as
// "key" is never reached.
void InputScript::Run(const json& e, World& world) {
    const json* space = JsonMember(e, "space");
    const bool screen = space && *space == "screen";
    // `e` is const, so e[key] must not be used for a missing key; each use below comes after
    // contains().
    auto position = [&](const char* key) { return ScreenPosition(e[key], screen, world); };
    auto bad = [&](const std::string& why) { Refuse(e, why); };
    if (e.contains("pointer")) {
        if (auto p = position("pointer")) world.input.SetPointer(*p);
    } else if (e.contains("down")) {
        if (auto p = position("down")) world.input.PointerDown(*p);
    } else if (e.contains("up")) {
        if (auto p = position("up")) world.input.PointerUp(*p);
    } else if (e.contains("key")) {
        world.input.KeyDown(e["key"].get<std::string>());
    } else if (e.contains("text")) {
        world.input.TypeText(e["text"].get<std::string>());
    } else if (e.contains("click")) {
        std::string path = e["click"].get<std::string>();
        GameObject* target = world.Find(path);
        Clickable* button = nullptr;
        // The cast result is stored on each turn, so `button` ends up null unless the loop stopped
        // at a Clickable.
        if (target)
            for (const auto& c : target->components())
                if ((button = dynamic_cast<Clickable*>(c.get()))) break;
        if (button) {
            // The listener is told before the click takes effect.
            if (clickListener_) clickListener_(path);
            button->Click();
        } else
            bad("no active button at \"" + path + "\"");
    } else {
        // The map is sorted by name: with "drag" and "throw" in one event, only the drag runs.
        for (const auto& [name, action] : actions_) {
            if (e.contains(name)) {
                action(e, *this);
                return;
            }
        }
        bad("unknown action");
    }
}

}  // namespace vh
