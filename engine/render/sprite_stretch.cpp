#include "engine/render/sprite_stretch.hpp"

#include <algorithm>

#include "engine/render/band_copy.hpp"
#include "engine/render/output_bounds.hpp"

namespace vh {
namespace {

// Pixels stretched at a time: well within the cache.
constexpr int kStretchBandPixels = 16 * 1024;

// A pixel tinted as SDL's unblended copy tints it (alpha kept).
Uint32 TintPixel(Uint32 pixel, SDL_Color mod) {
    const Uint32 r = (pixel >> 16 & 0xFF) * mod.r / 255, g = (pixel >> 8 & 0xFF) * mod.g / 255,
                 b = (pixel & 0xFF) * mod.b / 255;
    return (pixel & 0xFF000000u) | r << 16 | g << 8 | b;
}

}  // namespace

SpriteStretch::SpriteStretch(SDL_Renderer* renderer, SpritePixels& pixels)
    : renderer_(renderer), sprites_(pixels) {
    // Made as the game starts, not in the first frame that needs it: new texture memory
    // costs more to touch than to draw.
    const SDL_Rect screen = OutputBounds(renderer_);
    if (screen.w > 0 && screen.h > 0) Grow(screen.w, screen.h);
}

SpriteStretch::~SpriteStretch() {
    if (stretched_) SDL_DestroyTexture(stretched_);
}

const SpritePixels::Pixels& SpriteStretch::PixelsOf(const SpritePixels::Part& part) {
    Grow(1, 1);
    return sprites_.Of(part, stretched_, stretchedWidth_, stretchedHeight_);
}

void SpriteStretch::Draw(SDL_Texture* texture, SDL_Rect src, SDL_Rect dst, SDL_RendererFlip flip,
                         SDL_Color mod, SDL_BlendMode blend) {
    const SDL_Rect bounds = OutputBounds(renderer_);
    SDL_Rect shown;
    if (src.w <= 0 || src.h <= 0 || !SDL_IntersectRect(&dst, &bounds, &shown)) return;
    const SpritePixels::Pixels& part = PixelsOf({texture, src});
    if (!part.first || !Grow(shown.w, shown.h)) {
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(texture, mod.a);
        SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0, nullptr, flip);
        return;
    }
    // SDL's nearest stretch of the whole copy: steps of 16.16 fixed point starting half a
    // step in; a flip mirrors the stretched picture. Only the part that shows is worked out.
    const Uint64 stepX = (Uint64(src.w) << 16) / Uint64(dst.w);
    const Uint64 stepY = (Uint64(src.h) << 16) / Uint64(dst.h);
    columns_.resize(size_t(shown.w));
    for (int c = 0; c < shown.w; ++c) {
        int x = shown.x + c - dst.x;
        if (flip & SDL_FLIP_HORIZONTAL) x = dst.w - 1 - x;
        columns_[size_t(c)] = int((stepX / 2 + Uint64(x) * stepX) >> 16);
    }
    const bool tinted = mod.r != 255 || mod.g != 255 || mod.b != 255;
    const bool faded = mod.a != 255;
    std::vector<RowAlpha> rows(size_t(shown.h), RowAlpha::Mixed);
    const int bandRows = std::max(1, kStretchBandPixels / shown.w);
    if (pixels_.size() < size_t(bandRows) * size_t(shown.w))
        pixels_.resize(size_t(bandRows) * size_t(shown.w));
    for (int top = 0; top < shown.h; top += bandRows) {
        const int h = std::min(bandRows, shown.h - top);
        for (int r = 0; r < h; ++r) {
            int y = shown.y + top + r - dst.y;
            if (flip & SDL_FLIP_VERTICAL) y = dst.h - 1 - y;
            const size_t sourceRow = size_t((stepY / 2 + Uint64(y) * stepY) >> 16);
            const Uint32* from = part.first + sourceRow * size_t(part.pitch);
            Uint32* to = &pixels_[size_t(r) * size_t(shown.w)];
            for (int c = 0; c < shown.w; ++c) to[c] = from[columns_[size_t(c)]];
            if (tinted)
                for (int c = 0; c < shown.w; ++c) to[c] = TintPixel(to[c], mod);
            const RowAlpha row = part.rows[sourceRow];
            rows[size_t(top + r)] = faded && row == RowAlpha::Opaque ? RowAlpha::Mixed : row;
        }
        const SDL_Rect band{0, top, shown.w, h};
        SDL_UpdateTexture(stretched_, &band, pixels_.data(), shown.w * 4);
    }
    SDL_SetTextureAlphaMod(stretched_, mod.a);
    CopyBands(renderer_, stretched_, BandsOf(rows), shown.x, shown.y, {0, 0, shown.w, shown.h},
              blend);
}

bool SpriteStretch::Grow(int width, int height) {
    if (stretched_ && width <= stretchedWidth_ && height <= stretchedHeight_) return true;
    const SDL_Rect bounds = OutputBounds(renderer_);
    if (stretched_) SDL_DestroyTexture(stretched_);
    stretchedWidth_ = std::max({width, stretchedWidth_, bounds.x + bounds.w});
    stretchedHeight_ = std::max({height, stretchedHeight_, bounds.y + bounds.h});
    stretched_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   stretchedWidth_, stretchedHeight_);
    if (!stretched_) stretchedWidth_ = stretchedHeight_ = 0;
    return stretched_ != nullptr;
}

}  // namespace vh
