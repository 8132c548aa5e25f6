/*
 * Caches ARGB8888 pixels and per-row alpha for rectangles of textures. Of answers from parts_,
 * then from a surface given to Keep, and last by drawing the part into a target texture and
 * reading it back. Of and Touch stamp entries with frame_, and EndFrame drops those left unstamped
 * too long. Entries may point into a kept surface and are keyed by texture address, so Forget must
 * run before a texture is destroyed.
 */
#include "engine/render/part_pixels.hpp"

#include <algorithm>
#include <functional>

namespace vh {
namespace {

// An entry last used in frame 10 survives the end of frame 70 and goes at the end of 71.
constexpr unsigned long long kKeepPartFrames = 60;

}  // namespace

bool PartPixels::Part::operator==(const Part& o) const {
    return texture == o.texture && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w &&
           src.h == o.src.h;
}

// Mixes the same fields operator== compares, so equal parts hash alike.
size_t PartPixels::PartHash::operator()(const Part& p) const {
    size_t h = std::hash<const void*>()(p.texture);
    for (int v : {p.src.x, p.src.y, p.src.w, p.src.h})
        h ^= size_t(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

PartPixels::~PartPixels() {
    for (auto& kept : kept_) SDL_FreeSurface(kept.second);
}

const PartPixels::Pixels& PartPixels::Of(const Part& part, SDL_Texture* through, int throughWidth,
                                         int throughHeight) {
    auto [it, added] = parts_.try_emplace(part);
    Pixels& read = it->second;
    read.lastUsed = frame_;
    // A part whose read failed returns here too, with first null, and is not tried again while its
    // entry lasts.
    if (!added) return read;
    read.rows.assign(size_t(std::max(part.src.h, 0)), RowAlpha::Mixed);
    if (part.src.w <= 0 || part.src.h <= 0) return read;
    // A sprite whose pixels were handed over at loading needs no reading back.
    if (auto kept = kept_.find(part.texture); kept != kept_.end()) {
        SDL_Surface* s = kept->second;
        SDL_Rect whole{0, 0, s->w, s->h}, inside;
        // first and pitch index the surface directly, so a part reaching outside it gets no
        // pixels.
        if (!SDL_IntersectRect(&whole, &part.src, &inside) || !SDL_RectEquals(&inside, &part.src))
            return read;
        read.pitch = s->pitch / 4;
        // Points into the surface without copying: with a pitch of 64, a src at (3, 2) starts at
        // pixel 2 * 64 + 3 = 131.
        read.first = static_cast<const Uint32*>(s->pixels) +
                     size_t(part.src.y) * size_t(read.pitch) + size_t(part.src.x);
        read.rows = RowsIn(read.first, part.src.w, part.src.h, read.pitch);
        return read;
    }
    if (!through || throughWidth <= 0 || throughHeight <= 0) return read;
    read.pixels.resize(size_t(part.src.w) * size_t(part.src.h));
    // Target and clip are saved because drawing may be under way; both are put back at the end.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_SetRenderTarget(renderer_, through);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The copy must replace what the previous piece left and keep the texture's own colours. These
    // settings stay on the texture afterwards.
    SDL_SetTextureBlendMode(part.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(part.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(part.texture, 255);
    // Read through the given picture, a piece of it at a time.
    for (int y = 0; y < part.src.h && !read.pixels.empty(); y += throughHeight) {
        const int h = std::min(throughHeight, part.src.h - y);
        for (int x = 0; x < part.src.w; x += throughWidth) {
            // A part 300 wide read through a picture 256 wide comes in pieces of 256 and 44.
            const int w = std::min(throughWidth, part.src.w - x);
            const SDL_Rect piece{part.src.x + x, part.src.y + y, w, h};
            const SDL_Rect at{0, 0, w, h};
            SDL_RenderCopy(renderer_, part.texture, &piece, &at);
            if (SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_ARGB8888,
                                     &read.pixels[size_t(y) * size_t(part.src.w) + size_t(x)],
                                     part.src.w * 4) != 0) {
                // Empty pixels mark the failure: the break ends this strip, and the outer loop's
                // condition ends the rest.
                read.pixels.clear();
                break;
            }
        }
    }
    if (!read.pixels.empty()) {
        read.first = read.pixels.data();
        read.pitch = part.src.w;
        read.rows = RowsIn(read.first, part.src.w, part.src.h, read.pitch);
    }
    // The clip belongs to the current target, so the target goes back first.
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    return read;
}

void PartPixels::Touch(const Part& part) {
    if (auto it = parts_.find(part); it != parts_.end()) it->second.lastUsed = frame_;
}

void PartPixels::Keep(SDL_Texture* texture, SDL_Surface* pixels) {
    // Of reads the surface's pixels without locking, so one that needs a lock is refused.
    // Ownership passes here even then.
    if (pixels->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(pixels)) {
        SDL_FreeSurface(pixels);
        return;
    }
    // The same surface handed over twice must not be freed while still kept.
    if (auto& kept = kept_[texture]; kept != pixels) {
        if (kept) SDL_FreeSurface(kept);
        kept = pixels;
    }
}

void PartPixels::Forget(SDL_Texture* texture) {
    if (auto kept = kept_.find(texture); kept != kept_.end()) {
        SDL_FreeSurface(kept->second);
        kept_.erase(kept);
    }
    std::erase_if(parts_, [&](auto& entry) { return entry.first.texture == texture; });
}

void PartPixels::EndFrame() {
    std::erase_if(parts_,
                  [&](auto& entry) { return frame_ - entry.second.lastUsed > kKeepPartFrames; });
    ++frame_;
}

}  // namespace vh
