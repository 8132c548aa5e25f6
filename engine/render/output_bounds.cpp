#include "engine/render/output_bounds.hpp"

namespace vh {

SDL_Rect OutputBounds(SDL_Renderer* renderer) {
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
        SDL_QueryTexture(target, nullptr, nullptr, &bounds.w, &bounds.h);
    else
        SDL_GetRendererOutputSize(renderer, &bounds.w, &bounds.h);
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        if (!SDL_IntersectRect(&bounds, &clip, &bounds)) bounds = {0, 0, 0, 0};
    }
    return bounds;
}

}  // namespace vh
