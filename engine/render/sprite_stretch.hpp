#pragma once
// An unturned scaled copy drawn by the software renderer's own stretch: the sprite's
// pixels (SpritePixels) sampled as SDL's nearest stretch of the whole copy samples them,
// but only the part that shows, into a picture of its own, then blended unscaled band by
// band. SDL's blitters for a blended scaled copy work each pixel out in plain C, and for
// one reaching past the output they stretch all of it first.
#include <SDL.h>

#include <vector>

#include "engine/render/sprite_pixels.hpp"

namespace vh {

class SpriteStretch {
  public:
    // Does not own the SDL renderer or the pixels; both must outlive this object. Makes its
    // picture at the renderer's output size.
    SpriteStretch(SDL_Renderer* renderer, SpritePixels& pixels);
    ~SpriteStretch();
    SpriteStretch(const SpriteStretch&) = delete;
    SpriteStretch& operator=(const SpriteStretch&) = delete;

    // Draws src onto dst (unturned, scaled), tinted by mod; through SDL where the sprite's
    // pixels cannot be had.
    void Draw(SDL_Texture* texture, SDL_Rect src, SDL_Rect dst, SDL_RendererFlip flip,
              SDL_Color mod, SDL_BlendMode blend);
    // The pixels of a sprite's part, read back through the stretch's picture if need be.
    const SpritePixels::Pixels& PixelsOf(const SpritePixels::Part& part);

  private:
    // The stretch's picture, at least width x height; false if SDL cannot make it.
    bool Grow(int width, int height);

    SDL_Renderer* renderer_;
    SpritePixels& sprites_;
    SDL_Texture* stretched_ = nullptr;  // grown as needed
    int stretchedWidth_ = 0, stretchedHeight_ = 0;
    std::vector<Uint32> pixels_;  // a band stretched, kept: new buffers cost page faults
    std::vector<int> columns_;    // source column of each shown one
};

}  // namespace vh
