#include "engine/render/translucent_fill.hpp"

#include <algorithm>

namespace vh {
namespace {

// x / 255 rounded down, for x up to 255 * 255: within 16 bits throughout.
inline Uint16 Div255(Uint16 x) {
    return Uint16(Uint16(x + 1 + Uint16(x >> 8)) >> 8);
}

}  // namespace

void TranslucentFill::Fill(SDL_Rect rect, SDL_Color colour, int width, int height) {
    SDL_Rect part{0, 0, width, height};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer_, &clip);
        if (!SDL_IntersectRect(&part, &clip, &part)) return;
    }
    if (!SDL_IntersectRect(&rect, &part, &part)) return;
    if (!frame_.Frame()) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRect(renderer_, &part);
        return;
    }
    // SDL's blended copy gives c·a/255 + under·(255 − a)/255 in each channel, alpha too,
    // each part rounded down. The parts that are kept, byte by byte, then the faded colour
    // added to each pixel (no channel passes 255): both vectorise.
    const Uint16 a = colour.a, keep = Uint16(255 - a);
    const Uint32 faded = Uint32(a) << 24 | Uint32(Div255(Uint16(colour.r * a))) << 16 |
                         Uint32(Div255(Uint16(colour.g * a))) << 8 |
                         Uint32(Div255(Uint16(colour.b * a)));
    frame_.Change(part, [&](Uint32* pixels, SDL_Rect band) {
        const size_t count = size_t(band.w) * size_t(band.h);
        Uint8* bytes = reinterpret_cast<Uint8*>(pixels);
        for (size_t i = 0; i < count * 4; ++i) bytes[i] = Uint8(Div255(Uint16(bytes[i] * keep)));
        for (size_t i = 0; i < count; ++i) pixels[i] += faded;
    });
}

}  // namespace vh
