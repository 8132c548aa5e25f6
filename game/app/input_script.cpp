#include "game/app/input_script.hpp"

#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/clickable.hpp"
#include "engine/scene/world.hpp"

namespace vh {

using nlohmann::json;

InputScript InputScript::FromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Warning("Input script " + path + " cannot be read; no input is played");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    json events = json::parse(text.str(), nullptr, false);
    if (events.is_discarded()) {
        Log::Warning("Input script " + path + " is not valid JSON; no input is played");
        return {};
    }
    return FromJson(events, path);
}

InputScript InputScript::FromJson(const json& events, const std::string& source) {
    InputScript script;
    script.source_ = source;
    if (!events.is_array()) {
        Log::Warning("Input script " + source + " must be a list of events; no input is played");
        return script;
    }
    for (const auto& e : events) script.Schedule(e);
    return script;
}

void InputScript::AddAction(const std::string& name, Action action) {
    actions_[name] = std::move(action);
}

void InputScript::Schedule(json event) {
    if (!event.is_object() || !event.contains("frame") || !event["frame"].is_number_integer()) {
        Log::Warning("Input script " + source_ +
                     ": event without a whole \"frame\": " + event.dump() + "; skipped");
        return;
    }
    long long frame = event["frame"].get<long long>();
    events_.emplace(frame, std::move(event));
}

std::optional<Vec2> InputScript::ScreenPosition(const json& v, bool screenSpace, World&) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        return std::nullopt;
    Vec2 p{v[0].get<float>(), v[1].get<float>()};
    if (screenSpace) return p;
    Camera* cam = Camera::Main();
    if (!cam) return p;
    Vec3 s = cam->WorldToScreen(Vec3{p, 0});
    return Vec2{s.x, s.y};
}

void InputScript::Apply(long long frame, World& world) {
    frame_ = frame;
    // Actions may schedule events for this same frame; take them as they come.
    for (auto it = events_.find(frame); it != events_.end() && it->first == frame;
         it = events_.find(frame)) {
        json event = std::move(it->second);
        events_.erase(it);
        Run(event, world);
    }
}

void InputScript::Run(const json& e, World& world) {
    bool screen = e.value("space", std::string("world")) == "screen";
    auto position = [&](const char* key) { return ScreenPosition(e[key], screen, world); };
    auto bad = [&](const std::string& why) {
        Log::Warning("Input script " + source_ + ": " + why + " in " + e.dump() + "; skipped");
    };
    if (e.contains("pointer")) {
        if (auto p = position("pointer"))
            world.input.SetPointer(*p);
        else
            bad("\"pointer\" needs [x, y]");
    } else if (e.contains("down")) {
        if (auto p = position("down"))
            world.input.PointerDown(*p);
        else
            bad("\"down\" needs [x, y]");
    } else if (e.contains("up")) {
        if (auto p = position("up"))
            world.input.PointerUp(*p);
        else
            bad("\"up\" needs [x, y]");
    } else if (e.contains("key") && e["key"].is_string()) {
        world.input.KeyDown(e["key"].get<std::string>());
    } else if (e.contains("text") && e["text"].is_string()) {
        world.input.TypeText(e["text"].get<std::string>());
    } else if (e.contains("click") && e["click"].is_string()) {
        std::string path = e["click"].get<std::string>();
        GameObject* target = world.Find(path);
        Clickable* button = nullptr;
        if (target)
            for (const auto& c : target->components())
                if ((button = dynamic_cast<Clickable*>(c.get()))) break;
        if (button)
            button->Click();
        else
            bad("no active button at \"" + path + "\"");
    } else {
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
