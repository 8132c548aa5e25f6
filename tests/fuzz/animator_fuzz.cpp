// Any text as an animator controller: read with bad parts left out, then every state's
// length and every track sampled across its keys.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (vh::Log::SetEcho(false), true);
    (void)quiet;
    std::string error;
    auto controller = vh::ParseAnimatorController(
        std::string_view(reinterpret_cast<const char*>(data), size), "Fuzz", &error);
    if (controller) {
        for (const auto& layer : controller->layers)
            for (const auto& state : layer.states) (void)controller->LengthOf(state);
        for (const auto& clip : controller->clips)
            for (const auto& track : clip.tracks)
                for (const auto& key : track.keys) {
                    (void)track.Sample(key.time);
                    (void)track.Sample(key.time + 0.01f);
                }
    }
    vh::Log::Clear();
    return 0;
}
