/*
 * Measures where drawing can land: the render target if one is set, else the renderer's output,
 * then cut to the clip.
 */
#include "engine/render/output_bounds.hpp"

namespace vh {

SDL_Rect OutputArea(SDL_Renderer* renderer) {
    SDL_Rect area{0, 0, 0, 0};
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
        SDL_QueryTexture(target, nullptr, nullptr, &area.w, &area.h);
    else
        SDL_GetRendererOutputSize(renderer, &area.w, &area.h);
    return area;
}

SDL_Rect OutputBounds(SDL_Renderer* renderer) {
    SDL_Rect bounds = OutputArea(renderer);
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        // Without overlap the result is set to zero here, whatever SDL left in bounds.
        if (!SDL_IntersectRect(&bounds, &clip, &bounds)) bounds = {0, 0, 0, 0};
    }
    return bounds;
}

}  // namespace vh
