/*
 * Clips each band of a ready-made texture to the shown rows and copies what remains, setting the
 * texture's blend mode anew for each band drawn.
 */
#include "engine/render/band_copy.hpp"

#include <algorithm>

namespace vh {

void CopyBands(SDL_Renderer* renderer, SDL_Texture* made, const std::vector<RowBand>& bands, int x,
               int y, SDL_Rect shown, SDL_BlendMode blend) {
    for (const RowBand& band : bands) {
        const int top = std::max(band.y, shown.y);
        const int bottom = std::min(band.y + band.h, shown.y + shown.h);
        if (band.rows == RowAlpha::Clear || top >= bottom) continue;
        const bool copy = blend == SDL_BLENDMODE_NONE || band.rows == RowAlpha::Opaque;
        SDL_SetTextureBlendMode(made, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Rect part{shown.x, top, shown.w, bottom - top};
        // With shown rows 10 to 30, a band over 20 to 40 and y = 100, rows 20 to 30 land at 110.
        const SDL_Rect at{x, y + top - shown.y, shown.w, bottom - top};
        SDL_RenderCopy(renderer, made, &part, &at);
    }
}

}  // namespace vh
