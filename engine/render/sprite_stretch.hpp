#pragma once
// Unturned scaled copies worked out by the software renderer itself: the sprite's pixels
// (PartPixels) sampled as SDL's nearest stretch of the whole copy samples them, tinted
// and faded as SDL tints them, then drawn (RowPainter) with the rounding of SDL's own
// blend for that copy. Each frame of a zoom stretches only the part that shows; a copy
// made at its size is sampled whole. SDL's blitters for a blended scaled copy work each
// pixel out in plain C, and for one reaching past the output they stretch all of it first.
#include <SDL.h>

#include <functional>
#include <vector>

#include "engine/render/part_pixels.hpp"
#include "engine/render/pixel_blend.hpp"
#include "engine/render/row_painter.hpp"

namespace vh {

class SpriteStretch {
  public:
    // Does not own the SDL renderer or the pixels; both must outlive this object. Makes its
    // picture at the renderer's output size.
    SpriteStretch(SDL_Renderer* renderer, PartPixels& pixels);
    ~SpriteStretch();
    SpriteStretch(const SpriteStretch&) = delete;
    SpriteStretch& operator=(const SpriteStretch&) = delete;

    // Draws `from` (a rect within src, relative to it) onto dst (unturned, scaled), tinted
    // by mod, blended with rounding; through SDL where the sprite's pixels cannot be had.
    void Draw(SDL_Texture* texture, SDL_Rect src, SDL_Rect from, SDL_Rect dst,
              SDL_RendererFlip flip, SDL_Color mod, SDL_BlendMode blend, BlendRounding rounding);
    // SDL's own copy of src onto dst.
    void BySdl(SDL_Texture* texture, SDL_Rect src, SDL_Rect dst, SDL_RendererFlip flip,
               SDL_Color mod, SDL_BlendMode blend);
    // Samples the rows and columns of area (within a copy of `from`, a rect of part's
    // pixels, stretched to size, flipped, tinted by mod): row(r) takes area's row r,
    // rows[r] its alpha.
    void Sample(const PartPixels::Pixels& part, SDL_Rect from, SDL_Point size,
                SDL_RendererFlip flip, SDL_Color mod, SDL_Rect area,
                const std::function<Uint32*(int)>& row, RowAlpha* rows);
    // Draws rows made here onto the frame (RowPainter::Paint).
    void Paint(const RowPainter::RowAt& row, const std::vector<RowBand>& bands, SDL_Rect at,
               SDL_BlendMode blend, BlendRounding rounding);
    // The rounding SDL's own blend of an unturned copy onto dst takes: an untinted copy it
    // stretches into a picture first (past the output, or flipped) goes through its
    // per-pixel-alpha blit.
    BlendRounding RoundingOf(SDL_Rect dst, SDL_RendererFlip flip, SDL_Color mod) const;
    // Whether SDL would stretch only the part of a copy onto dst that the clip leaves (a
    // copy within the output, unflipped, that the clip cuts): its sampling then follows
    // that part, not the whole copy, so a copy made whole cannot stand in.
    bool CutByClip(SDL_Rect dst, SDL_RendererFlip flip) const;
    // The part of src (from, relative to it) and of dst that SDL stretches for a copy the
    // clip cuts; false when SDL's rounding reaches past src (only SDL can draw it then).
    bool Cut(SDL_Rect src, SDL_Rect& from, SDL_Rect& dst) const;
    // The pixels of a sprite's part, read back through the stretch's picture if need be.
    const PartPixels::Pixels& PixelsOf(const PartPixels::Part& part);

  private:
    // The stretch's picture, at least width x height; false if SDL cannot make it.
    bool Grow(int width, int height);

    SDL_Renderer* renderer_;
    PartPixels& sprites_;
    RowPainter painter_;
    SDL_Texture* stretched_ = nullptr;  // grown as needed
    int stretchedWidth_ = 0, stretchedHeight_ = 0;
    std::vector<Uint32> pixels_;  // a band stretched, kept: new buffers cost page faults
    std::vector<RowAlpha> rows_;  // of the band
    std::vector<int> columns_;    // source column of each sampled one
};

}  // namespace vh
