#pragma once
// See-through fills for SDL's software renderer (the dimming behind popups and pauses).
// A blended SDL_RenderFillRect works each pixel out through a general routine, and SDL's
// faster blitters round differently from it (by a level or two on most pixels). Here the
// frame's pixels under the fill are read a band of rows at a time (FramePixels), blended in
// tight loops with the very rounding of SDL's own blended copy, and written back. Where the frame
// is not a texture (drawn straight to a window), SDL fills it.
#include <SDL.h>

#include "engine/render/frame_pixels.hpp"

namespace vh {

class TranslucentFill {
  public:
    // Does not own the SDL renderer; it must outlive this object.
    explicit TranslucentFill(SDL_Renderer* renderer) : renderer_(renderer), frame_(renderer) {}

    // Blends colour (alpha below 255) over rect, within the clip, on an output of
    // width x height pixels.
    void Fill(SDL_Rect rect, SDL_Color colour, int width, int height);

  private:
    SDL_Renderer* renderer_;
    FramePixels frame_;
};

}  // namespace vh
