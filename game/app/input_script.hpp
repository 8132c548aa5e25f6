#pragma once
// Scripted input for headless runs: a JSON list of events, each with a "frame" (1 is the
// first frame) and one action:
//   {"frame": 10, "pointer": [x, y]}            move the pointer
//   {"frame": 10, "down": [x, y]}               press it there
//   {"frame": 12, "up": [x, y]}                 release it there
//   {"frame": 20, "key": "Escape"}              a key goes down ("Escape", "H", "K", ...)
//   {"frame": 30, "click": "GameplayUI/Pause"}  click the button at that object path
//   {"frame": 40, "text": "CODE"}               type into the focused text field
// Positions are world units by default; add "space": "screen" for pixels.
// Games add their own helpers (a throw, a drag, a window resize) with AddAction.
// An event that cannot be played (a frame before 1 or beyond a 64-bit count, a value of
// the wrong type) is refused with a warning naming the file and the event; the others play.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"

namespace vh {

class World;

class InputScript {
  public:
    // Handles one event of a custom action; may schedule further events.
    using Action = std::function<void(const nlohmann::json& event, InputScript& script)>;

    // Reads the file; nothing, with the reason in `error`, when it cannot be read, is not
    // JSON or is not a list.
    static std::optional<InputScript> FromFile(const std::string& path, std::string& error);
    // The file's list of events, unchecked; nothing, with the reason, as FromFile.
    static std::optional<nlohmann::json> ReadEvents(const std::string& path, std::string& error);
    static InputScript FromJson(const nlohmann::json& events, const std::string& source);

    void AddAction(const std::string& name, Action action);
    // Told the path of every button a "click" event pressed.
    void SetClickListener(std::function<void(const std::string& path)> listener) {
        clickListener_ = std::move(listener);
    }
    // Queues an event for a later frame (used by actions).
    void Schedule(nlohmann::json event);

    // Feeds this frame's events into the world's input, before the frame runs.
    void Apply(long long frame, World& world);
    long long currentFrame() const { return frame_; }
    // The events still waiting after the run's last frame are reported as not played.
    void ReportUnplayed(long long lastFrame) const;
    // The event's position in screen pixels.
    static std::optional<Vec2> ScreenPosition(const nlohmann::json& value, bool screenSpace,
                                              World& world);

  private:
    void Run(const nlohmann::json& event, World& world);
    void Refuse(const nlohmann::json& event, const std::string& why) const;
    std::multimap<long long, nlohmann::json> events_;
    std::map<std::string, Action> actions_;
    std::function<void(const std::string&)> clickListener_;
    std::string source_;
    long long frame_ = 0;
};

}  // namespace vh
