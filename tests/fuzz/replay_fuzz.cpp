// Any text as a replay file: it is refused with a reason or read whole; a replay that was
// read is written out again and reads back to the same file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "game/replay/replay.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (vh::Log::SetEcho(false), true);
    (void)quiet;
    std::string error;
    auto replay =
        vh::ParseReplay(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", error);
    if (replay) {
        const std::string text = vh::ReplayText(*replay);
        auto again = vh::ParseReplay(text, "fuzz again", error);
        if (!again || vh::ReplayText(*again) != text) std::abort();
    } else if (error.empty()) {
        std::abort();  // a refusal always says why
    }
    vh::Log::Clear();
    return 0;
}
