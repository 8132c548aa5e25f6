#include "engine/render/translucent_fill.hpp"

namespace vh {
namespace {

constexpr unsigned long long kKeepFrames = 60;

}  // namespace

TranslucentFill::~TranslucentFill() {
    for (auto& [rgb, picture] : pictures_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
}

TranslucentFill::Picture& TranslucentFill::PictureOf(SDL_Color colour, int width, int height) {
    const std::uint32_t rgb =
        std::uint32_t(colour.r) << 16 | std::uint32_t(colour.g) << 8 | colour.b;
    Picture& picture = pictures_[rgb];
    picture.lastUsed = frame_;
    if (picture.texture && picture.width == width && picture.height == height) return picture;
    if (picture.texture) SDL_DestroyTexture(picture.texture);
    picture = {nullptr, width, height, frame_};
    // No alpha channel: SDL blends it by the copy's alpha alone, on its fast path.
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (!pixels) return picture;
    SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, colour.r, colour.g, colour.b));
    picture.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    SDL_FreeSurface(pixels);
    if (picture.texture) SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    return picture;
}

void TranslucentFill::Fill(SDL_Rect rect, SDL_Color colour, int width, int height) {
    const SDL_Rect output{0, 0, width, height};
    SDL_Rect part;
    if (!SDL_IntersectRect(&rect, &output, &part)) return;
    Picture& picture = PictureOf(colour, width, height);
    if (!picture.texture) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRect(renderer_, &part);
        return;
    }
    SDL_SetTextureAlphaMod(picture.texture, colour.a);
    SDL_RenderCopy(renderer_, picture.texture, &part, &part);
}

void TranslucentFill::EndFrame() {
    std::erase_if(pictures_, [&](auto& entry) {
        if (frame_ - entry.second.lastUsed <= kKeepFrames) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
    ++frame_;
}

}  // namespace vh
