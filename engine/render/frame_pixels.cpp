#include "engine/render/frame_pixels.hpp"

namespace vh {

SDL_Texture* FramePixels::Frame() const {
    SDL_Texture* frame = SDL_GetRenderTarget(renderer_);
    Uint32 format = 0;
    if (frame) SDL_QueryTexture(frame, &format, nullptr, nullptr, nullptr);
    return format == SDL_PIXELFORMAT_ARGB8888 ? frame : nullptr;
}

void FramePixels::Room(SDL_Rect band) {
    const size_t count = size_t(band.w) * size_t(band.h);
    if (pixels_.size() < count) pixels_.resize(count);
}

bool FramePixels::Read(SDL_Rect band) {
    Room(band);
    return SDL_RenderReadPixels(renderer_, &band, SDL_PIXELFORMAT_ARGB8888, pixels_.data(),
                                band.w * 4) == 0;
}

void FramePixels::WriteBack(SDL_Rect band) {
    SDL_UpdateTexture(SDL_GetRenderTarget(renderer_), &band, pixels_.data(), band.w * 4);
}

}  // namespace vh
