// Any text as a pasted share code and as an own level's file: a level comes out only when
// it keeps to every limit, and it encodes back to a code that decodes to the same level.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.hpp"
#include "game/workshop/share_code.hpp"
#include "game/workshop/workshop_scene.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (vh::Log::SetEcho(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vh::DecodedCode decoded = vh::DecodeShareCode(text);
    if (decoded.level) {
        if (vh::CheckLevel(*decoded.level) != vh::LevelFault::None) std::abort();
        const vh::DecodedCode again = vh::DecodeShareCode(vh::EncodeShareCode(*decoded.level));
        if (!again.level || !(*again.level == *decoded.level)) std::abort();
        (void)vh::WorkshopSceneJson(*decoded.level, {});
    } else if (decoded.error == vh::CodeError::None) {
        std::abort();
    }
    if (auto file = vh::ReadWorkshopScene(text, "fuzz.json"))
        if (vh::CheckLevel(file->level) != vh::LevelFault::None) std::abort();
    vh::Log::Clear();
    return 0;
}
