// Any text as an input script: events are checked as they are read and the script is
// played into a world for two seconds of frames; bad events are only logged.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/json_file.hpp"
#include "game/app/input_script.hpp"

namespace {
constexpr long long kFrames = 120;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (vh::Log::SetEcho(false), true);
    (void)quiet;
    std::string error;
    auto events =
        vh::ParseJsonText(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!events) return 0;
    vh::World world;
    vh::InputScript script = vh::InputScript::FromJson(*events, "fuzz.json");
    // A helper that schedules more events, as the game's throw and drag do.
    script.AddAction("again", [](const nlohmann::json& e, vh::InputScript& s) {
        nlohmann::json next = e;
        next["frame"] = s.currentFrame() + 1;
        next.erase("again");
        s.Schedule(next);
    });
    for (long long frame = 1; frame <= kFrames; ++frame) {
        script.Apply(frame, world);
        world.Frame(1.0f / 60.0f);
    }
    script.ReportUnplayed(kFrames);
    vh::Log::Clear();
    return 0;
}
