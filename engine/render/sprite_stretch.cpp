/*
 * Stretches unturned sprites on the CPU with SDL's nearest sampling and hands the rows to a
 * painter that blends them. Draw gets a sprite's pixels through PixelsOf, then runs Sample and
 * Paint band by band over the part that shows. RoundingOf, CutByClip and Cut settle beforehand how
 * SDL would round and crop the copy. One texture, stretched_, serves both reading pixels and
 * painting; Grow may replace it, so its handle must be read after that call.
 */
#include "engine/render/sprite_stretch.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/output_bounds.hpp"

namespace vh {
namespace {

// Pixels stretched at a time: well within the cache.
constexpr int kStretchBandPixels = 16 * 1024;

// A pixel tinted and faded as SDL's copies tint it.
Uint32 TintPixel(Uint32 pixel, SDL_Color mod) {
    // Each product is divided by 255 and cut down, not rounded: 200 tinted by 128 gives 25600 /
    // 255 = 100.
    const Uint32 a = (pixel >> 24) * mod.a / 255, r = (pixel >> 16 & 0xFF) * mod.r / 255,
                 g = (pixel >> 8 & 0xFF) * mod.g / 255, b = (pixel & 0xFF) * mod.b / 255;
    return a << 24 | r << 16 | g << 8 | b;
}

// SDL's scaled blit of src onto dst cut by clip: the part of src that lands within the
// clip, worked out in doubles and rounded, stretched onto the part of dst within it.
void CutAsSdlDoes(SDL_Rect src, SDL_Rect dst, SDL_Rect clip, SDL_Rect& partSrc, SDL_Rect& partDst) {
    const double scaleX = double(dst.w) / src.w, scaleY = double(dst.h) / src.h;
    double sx0 = src.x, sy0 = src.y, sx1 = src.x + src.w, sy1 = src.y + src.h;
    double dx0 = dst.x - clip.x, dy0 = dst.y - clip.y;
    double dx1 = dx0 + dst.w, dy1 = dy0 + dst.h;
    // Destination edges are relative to the clip here, and what sticks out comes off the source in
    // proportion: 100 source pixels on a 200 wide dst at -50, clip at 0, lose 50 / 2 = 25, leaving
    // 75 on 150.
    if (dx0 < 0) sx0 -= dx0 / scaleX, dx0 = 0;
    if (dx1 > clip.w) sx1 -= (dx1 - clip.w) / scaleX, dx1 = clip.w;
    if (dy0 < 0) sy0 -= dy0 / scaleY, dy0 = 0;
    if (dy1 > clip.h) sy1 -= (dy1 - clip.h) / scaleY, dy1 = clip.h;
    partSrc = {int(std::round(sx0)), int(std::round(sy0)), int(std::round(sx1 - sx0)),
               int(std::round(sy1 - sy0))};
    partDst = {int(std::round(dx0 + clip.x)), int(std::round(dy0 + clip.y)),
               int(std::round(dx1 - dx0)), int(std::round(dy1 - dy0))};
    if (!SDL_IntersectRect(&clip, &partDst, &partDst)) partDst = {0, 0, 0, 0};
}

bool Plain(SDL_Color mod) {
    return mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
}

}  // namespace

SpriteStretch::SpriteStretch(SDL_Renderer* renderer, PartPixels& pixels)
    : renderer_(renderer), sprites_(pixels), painter_(renderer) {
    // Made as the game starts, not in the first frame that needs it: new texture memory
    // costs more to touch than to draw.
    const SDL_Rect screen = OutputBounds(renderer_);
    if (screen.w > 0 && screen.h > 0) Grow(screen.w, screen.h);
}

SpriteStretch::~SpriteStretch() {
    if (stretched_) SDL_DestroyTexture(stretched_);
}

const PartPixels::Pixels& SpriteStretch::PixelsOf(const PartPixels::Part& part) {
    Grow(1, 1);
    return sprites_.Of(part, stretched_, stretchedWidth_, stretchedHeight_);
}

BlendRounding SpriteStretch::RoundingOf(SDL_Rect dst, SDL_RendererFlip flip, SDL_Color mod) const {
    const SDL_Rect area = OutputArea(renderer_);
    const bool past = dst.x < area.x || dst.y < area.y || dst.x + dst.w > area.x + area.w ||
                      dst.y + dst.h > area.y + area.h;
    // Only an untinted copy that is flipped or reaches past the output gets Unscaled: 100 wide at
    // 1200 on a 1280 wide output ends at 1300, so it does.
    return Plain(mod) && (past || flip != SDL_FLIP_NONE) ? BlendRounding::Unscaled
                                                         : BlendRounding::Scaled;
}

bool SpriteStretch::CutByClip(SDL_Rect dst, SDL_RendererFlip flip) const {
    const SDL_Rect area = OutputArea(renderer_), bounds = OutputBounds(renderer_);
    SDL_Rect inside;
    // True just for an unflipped copy wholly on the output that the bounds cut in part; one
    // entirely outside the bounds gives false.
    return flip == SDL_FLIP_NONE && SDL_IntersectRect(&dst, &area, &inside) &&
           SDL_RectEquals(&inside, &dst) && SDL_IntersectRect(&dst, &bounds, &inside) &&
           !SDL_RectEquals(&inside, &dst);
}

void SpriteStretch::Sample(const PartPixels::Pixels& part, SDL_Rect from, SDL_Point size,
                           SDL_RendererFlip flip, SDL_Color mod, SDL_Rect area,
                           const std::function<Uint32*(int)>& row, RowAlpha* rows) {
    // SDL's nearest stretch of the whole copy: steps of 16.16 fixed point starting half a
    // step in; a flip mirrors the stretched picture.
    const Uint64 stepX = (Uint64(from.w) << 16) / Uint64(size.x);
    // size must be positive. Taking 2 source pixels to 4 gives a step of 32768; starting from
    // 16384, positions 0 to 3 land on source 0, 0, 1, 1. Positions below size stay within from.
    const Uint64 stepY = (Uint64(from.h) << 16) / Uint64(size.y);
    columns_.resize(size_t(area.w));
    for (int c = 0; c < area.w; ++c) {
        int x = area.x + c;
        // Mirrored against the whole copy, not the window, so a window matches that part of the
        // full flipped picture: with size 100, column 10 reads as 89.
        if (flip & SDL_FLIP_HORIZONTAL) x = size.x - 1 - x;
        columns_[size_t(c)] = from.x + int((stepX / 2 + Uint64(x) * stepX) >> 16);
    }
    const bool tinted = !Plain(mod), faded = mod.a != 255;
    for (int r = 0; r < area.h; ++r) {
        int y = area.y + r;
        if (flip & SDL_FLIP_VERTICAL) y = size.y - 1 - y;
        const size_t sourceRow = size_t(from.y) + size_t((stepY / 2 + Uint64(y) * stepY) >> 16);
        const Uint32* source = part.first + sourceRow * size_t(part.pitch);
        Uint32* to = row(r);
        for (int c = 0; c < area.w; ++c) to[c] = source[columns_[size_t(c)]];
        if (tinted)
            for (int c = 0; c < area.w; ++c) to[c] = TintPixel(to[c], mod);
        const RowAlpha alpha = part.rows[sourceRow];
        // A fade makes opaque pixels translucent, so their row can no longer count as opaque; a
        // colour tint leaves alpha, and so the class, alone.
        rows[r] = faded && alpha == RowAlpha::Opaque ? RowAlpha::Mixed : alpha;
    }
}

void SpriteStretch::Paint(const RowPainter::RowAt& row, const std::vector<RowBand>& bands,
                          SDL_Rect at, SDL_BlendMode blend, BlendRounding rounding) {
    // SDL blends what the frame's pixels cannot take through the picture.
    const SDL_Rect output = OutputArea(renderer_);
    Grow(output.w, output.h);
    painter_.Paint(row, bands, at, blend, rounding, stretched_);
}

void SpriteStretch::BySdl(SDL_Texture* texture, SDL_Rect src, SDL_Rect dst, SDL_RendererFlip flip,
                          SDL_Color mod, SDL_BlendMode blend) {
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0, nullptr, flip);
}

bool SpriteStretch::Cut(SDL_Rect src, SDL_Rect& from, SDL_Rect& dst) const {
    SDL_Rect partSrc, partDst;
    CutAsSdlDoes(src, dst, OutputBounds(renderer_), partSrc, partDst);
    // Offset and width are rounded apart and can overrun together: 100 source pixels on a 200 wide
    // dst at -51 start at 25.5, rounded to 26, and 74.5 becomes 75, so 26 + 75 = 101 fails the
    // check below.
    from = {partSrc.x - src.x, partSrc.y - src.y, partSrc.w, partSrc.h};
    dst = partDst;
    // Rounded past the sprite's part, SDL reads beyond it.
    return from.x >= 0 && from.y >= 0 && from.x + from.w <= src.w && from.y + from.h <= src.h;
}

void SpriteStretch::Draw(SDL_Texture* texture, SDL_Rect src, SDL_Rect from, SDL_Rect dst,
                         SDL_RendererFlip flip, SDL_Color mod, SDL_BlendMode blend,
                         BlendRounding rounding) {
    const SDL_Rect bounds = OutputBounds(renderer_);
    SDL_Rect shown;
    if (from.w <= 0 || from.h <= 0 || !SDL_IntersectRect(&dst, &bounds, &shown)) return;
    const PartPixels::Pixels& part = PixelsOf({texture, src});
    if (!part.first) return BySdl(texture, src, dst, flip, mod, blend);
    // Only the part that shows is worked out, a band of rows at a time.
    const int bandRows = std::max(1, kStretchBandPixels / shown.w);
    if (pixels_.size() < size_t(bandRows) * size_t(shown.w))
        pixels_.resize(size_t(bandRows) * size_t(shown.w));
    rows_.resize(size_t(bandRows));
    // A 1280 wide part gets 16384 / 1280 = 12 rows a band, so 100 rows make eight bands and a last
    // one of 4. Each band is painted before the next overwrites the buffers.
    for (int top = 0; top < shown.h; top += bandRows) {
        const int h = std::min(bandRows, shown.h - top);
        auto row = [&](int r) { return &pixels_[size_t(r) * size_t(shown.w)]; };
        // The window is in the copy's own pixels: with dst.x at -30 and shown.x at 0 it starts at
        // column 30.
        Sample(part, from, {dst.w, dst.h}, flip, mod,
               {shown.x - dst.x, shown.y - dst.y + top, shown.w, h}, row, rows_.data());
        // Only the first h entries count; in a short last band the rest still hold the band
        // before.
        Paint(row, BandsOf({rows_.begin(), rows_.begin() + h}),
              {shown.x, shown.y + top, shown.w, h}, blend, rounding);
    }
}

bool SpriteStretch::Grow(int width, int height) {
    if (stretched_ && width <= stretchedWidth_ && height <= stretchedHeight_) return true;
    const SDL_Rect bounds = OutputBounds(renderer_);
    if (stretched_) SDL_DestroyTexture(stretched_);
    // Neither side shrinks when the texture is replaced: within smaller bounds, 1280 x 720 asked
    // for 1920 x 600 becomes 1920 x 720.
    stretchedWidth_ = std::max({width, stretchedWidth_, bounds.x + bounds.w});
    stretchedHeight_ = std::max({height, stretchedHeight_, bounds.y + bounds.h});
    stretched_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   stretchedWidth_, stretchedHeight_);
    // With no texture held the early return cannot apply, so the next call tries again, no longer
    // tied to the size that failed.
    if (!stretched_) stretchedWidth_ = stretchedHeight_ = 0;
    return stretched_ != nullptr;
}

}  // namespace vh
