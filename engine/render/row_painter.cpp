/*
 * Paints a picture's bands onto the renderer's output. Paint clips each band to the output, then
 * takes one of three ways: a direct write, a blend over the frame's pixels, or PaintThrough, which
 * hands the band to SDL. The first two need the frame's pixels, so that is settled once, before
 * the loop.
 */
#include "engine/render/row_painter.hpp"

#include <algorithm>
#include <cstring>

#include "engine/render/copy_memory.hpp"
#include "engine/render/output_bounds.hpp"

namespace vh {

void RowPainter::Paint(const RowAt& row, const std::vector<RowBand>& bands, SDL_Rect at,
                       SDL_BlendMode blend, BlendRounding rounding, SDL_Texture* through) {
    const SDL_Rect bounds = OutputBounds(renderer_);
    SDL_Rect shown;
    if (!SDL_IntersectRect(&at, &bounds, &shown)) return;
    const bool worked = frame_.Frame() != nullptr;
    const int left = shown.x - at.x;
    for (const RowBand& band : bands) {
        // Clips in the picture's own rows: with at.y -10 and shown.y 0, rows before 10 are
        // dropped.
        const int top = std::max(band.y, shown.y - at.y);
        const int bottom = std::min(band.y + band.h, shown.y + shown.h - at.y);
        if (band.rows == RowAlpha::Clear || top >= bottom) continue;
        const bool copy = blend == SDL_BLENDMODE_NONE || band.rows == RowAlpha::Opaque;
        // In the picture's own rows and columns, and on the frame.
        const SDL_Rect part{left, top, shown.w, bottom - top};
        const SDL_Rect onFrame{shown.x, at.y + top, shown.w, bottom - top};
        if (!worked) {
            PaintThrough(row, part, onFrame, copy, through);
        } else if (copy) {
            // Rows that follow each other in memory go to the frame as they are.
            for (int r = top; r < bottom;) {
                int end = r + 1;
                const Uint32* first = row(r);
                ptrdiff_t pitch = end < bottom ? row(end) - first : 0;
                // An unusable distance, or a last row on its own, falls back to shown.w; the loop
                // below still compares each row's address, so only evenly spaced rows join the
                // run.
                if (pitch <= 0 || pitch > CopyMemory::kChunkPixels) pitch = shown.w;
                while (end < bottom && row(end) == first + (end - r) * pitch) ++end;
                frame_.Write({shown.x, at.y + r, shown.w, end - r}, first + left, int(pitch));
                r = end;
            }
        } else {
            // The callback's rows are in frame coordinates, so at.y is taken off: rows.y 0, at.y
            // -10 and r 3 read picture row 13.
            frame_.Change(onFrame, [&](Uint32* pixels, SDL_Rect rows) {
                for (int r = 0; r < rows.h; ++r)
                    BlendRow(row(rows.y - at.y + r) + left, pixels + size_t(r) * size_t(rows.w),
                             rows.w, rounding);
            });
        }
    }
}

void RowPainter::PaintThrough(const RowAt& row, SDL_Rect part, SDL_Rect at, bool copy,
                              SDL_Texture* through) {
    if (!through) return;
    // SDL_UpdateTexture takes a single pitch while the picture's rows may lie anywhere, so they
    // are first packed part.w pixels apart.
    rows_.resize(size_t(part.w) * size_t(part.h));
    for (int r = 0; r < part.h; ++r)
        std::memcpy(&rows_[size_t(r) * size_t(part.w)], row(part.y + r) + part.x,
                    size_t(part.w) * sizeof(Uint32));
    const SDL_Rect picture{0, 0, part.w, part.h};
    SDL_UpdateTexture(through, &picture, rows_.data(), part.w * 4);
    SDL_SetTextureBlendMode(through, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // A texture keeps its modulation between copies; without these resets an earlier tint or fade
    // would show.
    SDL_SetTextureColorMod(through, 255, 255, 255);
    SDL_SetTextureAlphaMod(through, 255);
    SDL_RenderCopy(renderer_, through, &picture, &at);
}

}  // namespace vh
