#pragma once
// Draws a picture made for a copy band by band (RowBand): clear bands skipped, opaque
// ones copied without blending, the rest blended.
#include <SDL.h>

#include <vector>

#include "engine/render/row_bands.hpp"

namespace vh {

// Draws the shown part of made (its bands covering it top to bottom) with that part's
// corner at x, y.
void CopyBands(SDL_Renderer* renderer, SDL_Texture* made, const std::vector<RowBand>& bands, int x,
               int y, SDL_Rect shown, SDL_BlendMode blend);

}  // namespace vh
