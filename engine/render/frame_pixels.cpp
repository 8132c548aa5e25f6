/*
 * Moves bands of pixels between SDL's render target and pixels_, where Read packs them band.w to a
 * row for Change to alter and WriteBack to upload.
 */
#include "engine/render/frame_pixels.hpp"

namespace vh {

SDL_Texture* FramePixels::Frame() const {
    SDL_Texture* frame = SDL_GetRenderTarget(renderer_);
    // Stays 0 when no target is set, which differs from ARGB8888 and so gives nullptr.
    Uint32 format = 0;
    if (frame) SDL_QueryTexture(frame, &format, nullptr, nullptr, nullptr);
    return format == SDL_PIXELFORMAT_ARGB8888 ? frame : nullptr;
}

bool FramePixels::Read(SDL_Rect band) {
    const size_t count = size_t(band.w) * size_t(band.h);
    if (pixels_.size() < count) pixels_.resize(count);
    return SDL_RenderReadPixels(renderer_, &band, SDL_PIXELFORMAT_ARGB8888, pixels_.data(),
                                band.w * 4) == 0;
}

void FramePixels::WriteBack(SDL_Rect band) {
    // Read's SDL_RenderReadPixels has already run the queued draws, so this needs no flush as
    // Write does.
    SDL_UpdateTexture(SDL_GetRenderTarget(renderer_), &band, pixels_.data(), band.w * 4);
}

void FramePixels::Write(SDL_Rect rect, const Uint32* pixels, int pitch) {
    if (rect.w <= 0 || rect.h <= 0) return;
    // What SDL has queued lies under these pixels.
    SDL_RenderFlush(renderer_);
    SDL_UpdateTexture(SDL_GetRenderTarget(renderer_), &rect, pixels, pitch * 4);
}

}  // namespace vh
