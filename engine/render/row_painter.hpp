#pragma once
// Draws rows of a picture made here (a stretch, or a copy made at its size) onto the
// frame, band by band (RowBand): clear bands skipped, opaque ones copied, the rest blended
// (BlendRow) with the rounding of the path SDL itself would have taken for the copy; only
// what lies within the output's bounds. Where the frame's pixels cannot be worked on, each
// band is put into a picture of SDL's and SDL blends it.
#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/render/frame_pixels.hpp"
#include "engine/render/pixel_blend.hpp"
#include "engine/render/row_bands.hpp"

namespace vh {

class RowPainter {
  public:
    // row(r): the pixels of the picture's row r, at least at.w of them.
    using RowAt = std::function<const Uint32*(int)>;

    // Does not own the SDL renderer; it must outlive this object.
    explicit RowPainter(SDL_Renderer* renderer) : renderer_(renderer), frame_(renderer) {}

    // Draws the picture's rows [0, at.h) with their top left at at.x, at.y; bands cover
    // them top to bottom. Blend none copies every band that is not clear. `through` is
    // a target texture at least the output's size, for when SDL blends.
    void Paint(const RowAt& row, const std::vector<RowBand>& bands, SDL_Rect at,
               SDL_BlendMode blend, BlendRounding rounding, SDL_Texture* through);

  private:
    void PaintThrough(const RowAt& row, SDL_Rect part, SDL_Rect at, bool copy,
                      SDL_Texture* through);

    SDL_Renderer* renderer_;
    FramePixels frame_;
    std::vector<Uint32> rows_;  // a band put together for SDL
};

}  // namespace vh
