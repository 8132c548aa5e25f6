/*
 * Encodes an SDL surface as PNG into a byte vector through a hand-built SDL stream, then hands the
 * finished bytes to the atomic file writer. An encoding error thus ends the call before the file
 * is touched.
 */
#include "engine/window/png_file.hpp"

#include <SDL_image.h>

#include <cstdint>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/storage/atomic_file.hpp"

namespace vh {
namespace {

// An SDL stream that appends everything written to a byte vector.
size_t AppendBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), first, first + size * count);
    return count;
}

Sint64 TellOnly(SDL_RWops* stream, Sint64 offset, int whence) {
    // Offset 0 from the current place is a question about the position, answered with the bytes so
    // far; a real move fails, since bytes are only appended.
    if (offset != 0 || whence != RW_SEEK_CUR) return SDL_SetError("the PNG buffer cannot seek");
    return static_cast<Sint64>(
        static_cast<std::vector<uint8_t>*>(stream->hidden.unknown.data1)->size());
}

}  // namespace

bool WritePngFile(SDL_Surface& picture, const std::filesystem::path& file) {
    std::vector<uint8_t> bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        Log::Warning("Screenshot " + file.string() + " not written: " + SDL_GetError());
        return false;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    stream->write = AppendBytes;
    stream->seek = TellOnly;
    // The 0 leaves the stream to this function, which set no close callback, so SDL_FreeRW
    // releases it instead of SDL_RWclose.
    const bool encoded = IMG_SavePNG_RW(&picture, stream, 0) == 0;
    SDL_FreeRW(stream);
    if (!encoded) {
        Log::Warning("Screenshot " + file.string() + " not written: " + SDL_GetError());
        return false;
    }
    if (!WriteFileAtomically(file, bytes)) {
        Log::Warning("Screenshot " + file.string() + " not written");
        return false;
    }
    Log::Info("Screenshot written to " + file.string());
    return true;
}

}  // namespace vh
