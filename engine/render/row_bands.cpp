/*
 * Sorts rows of pixels by alpha, from memory or read back through SDL, and merges neighbours of
 * one kind into bands, keeping no state but the caller's buffer.
 */
#include "engine/render/row_bands.hpp"

#include <algorithm>

namespace vh {

std::vector<RowAlpha> RowsIn(const Uint32* pixels, int width, int height, int pitch) {
    std::vector<RowAlpha> rows(size_t(height), RowAlpha::Mixed);
    for (int y = 0; y < height; ++y) {
        const Uint32* row = &pixels[size_t(y) * size_t(pitch)];
        bool clear = true, opaque = true;
        // Stops once both flags are false, since no later pixel can change the answer. With width
        // 0 both stay true and the row counts as Clear.
        for (int x = 0; x < width && (clear || opaque); ++x) {
            const Uint32 alpha = row[x] >> 24;
            clear = clear && alpha == 0;
            opaque = opaque && alpha == 0xFF;
        }
        rows[size_t(y)] = clear ? RowAlpha::Clear : opaque ? RowAlpha::Opaque : RowAlpha::Mixed;
    }
    return rows;
}

std::vector<RowAlpha> ReadRows(SDL_Renderer* renderer, int width, int height,
                               std::vector<Uint32>& buffer) {
    // Only grows, so a smaller read reuses the memory; rows are packed width pixels apart whatever
    // the buffer's size.
    if (buffer.size() < size_t(width) * size_t(height))
        buffer.resize(size_t(width) * size_t(height));
    const SDL_Rect area{0, 0, width, height};
    if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_ARGB8888, buffer.data(), width * 4) !=
        0)
        return std::vector<RowAlpha>(size_t(height), RowAlpha::Mixed);
    return RowsIn(buffer.data(), width, height, width);
}

std::vector<RowBand> BandsOf(const std::vector<RowAlpha>& rows) {
    std::vector<RowBand> bands;
    for (size_t y = 0; y < rows.size(); ++y) {
        // Rows Clear, Clear, Opaque give {0, 2, Clear} and {2, 1, Opaque}; no rows give no bands.
        if (!bands.empty() && bands.back().rows == rows[y])
            ++bands.back().h;
        else
            bands.push_back({int(y), 1, rows[y]});
    }
    return bands;
}

}  // namespace vh
