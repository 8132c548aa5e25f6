/*
 * Recycles render-target textures: Give files one as a spare stamped with the current frame, Take
 * hands a spare out again or has SDL create one, and EndFrame destroys those unused too long. A
 * texture handed out leaves the list, so the destructor frees only spares.
 */
#include "engine/render/texture_pool.hpp"

#include <vector>

namespace vh {
namespace {

constexpr unsigned long long kKeepSpareFrames = 60;
constexpr long long kSparePixels = 4LL * 1280 * 720, kSpareAreaAtMost = 2;
// New textures have a sixteenth more room each way.
constexpr int kRoomToGrow = 16;

}  // namespace

TexturePool::~TexturePool() {
    for (const Spare& spare : spares_) SDL_DestroyTexture(spare.texture);
}

SDL_Texture* TexturePool::Take(int width, int height) {
    auto best = spares_.end();
    for (auto it = spares_.begin(); it != spares_.end(); ++it) {
        const long long area = (long long)it->width * it->height;
        // For 100 x 100 the limit is 20000 pixels: a 150 x 130 spare (19500) qualifies, a 150 x
        // 140 one (21000) does not.
        if (it->width < width || it->height < height || area > kSpareAreaAtMost * width * height)
            continue;
        if (best == spares_.end() || area < (long long)best->width * best->height) best = it;
    }
    if (best != spares_.end()) {
        SDL_Texture* texture = best->texture;
        spares_.erase(best);
        return texture;
    }
    return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                             width + width / kRoomToGrow, height + height / kRoomToGrow);
}

void TexturePool::Give(SDL_Texture* texture) {
    Spare spare{texture, 0, 0, frame_};
    SDL_QueryTexture(texture, nullptr, nullptr, &spare.width, &spare.height);
    spares_.push_back(spare);
    long long pixels = 0;
    for (const Spare& s : spares_) pixels += (long long)s.width * s.height;
    // The oldest go first, but a texture over the whole budget is itself destroyed here, so
    // callers must not use one after giving it.
    while (pixels > kSparePixels && !spares_.empty()) {
        pixels -= (long long)spares_.front().width * spares_.front().height;
        SDL_DestroyTexture(spares_.front().texture);
        spares_.erase(spares_.begin());
    }
}

void TexturePool::EndFrame() {
    std::erase_if(spares_, [&](const Spare& spare) {
        // Given in frame 10, a texture outlasts the end of frame 70 and goes at the end of frame
        // 71.
        if (frame_ - spare.since <= kKeepSpareFrames) return false;
        SDL_DestroyTexture(spare.texture);
        return true;
    });
    ++frame_;
}

}  // namespace vh
