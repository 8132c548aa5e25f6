// Any text as the game's config.json: every unusable value is logged and left at its
// default; the step stays positive.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.hpp"
#include "game/core/game_config.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (vh::Log::SetEcho(false), true);
    (void)quiet;
    vh::GameConfig config = vh::GameConfig::FromText(
        std::string_view(reinterpret_cast<const char*>(data), size), "config.json");
    if (!(config.fixedStep > 0)) std::abort();
    (void)config.Link("webPage");
    vh::Log::Clear();
    return 0;
}
