#pragma once
// Writes a picture as a PNG file the way the save files are written: encoded in memory,
// then put in place atomically (a new file beside it, flushed, renamed over it). So a
// FIFO or a symlink standing at the path is replaced, never opened or followed, and a
// full disk leaves what was there and fails with a warning instead of a cut-short file.
#include <SDL.h>

#include <filesystem>

namespace vh {

// True when the whole file was written; otherwise one warning says why.
bool WritePngFile(SDL_Surface& picture, const std::filesystem::path& file);

}  // namespace vh
