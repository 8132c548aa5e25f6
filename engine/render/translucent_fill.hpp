#pragma once
// See-through fills for SDL's software renderer (the dimming behind popups and pauses).
// A blended SDL_RenderFillRect works each pixel out in plain C; an unscaled copy of an
// opaque picture of the colour, faded by the copy's alpha, goes through SDL's vector
// blitter instead, several times faster. One picture of each colour, as large as the
// output, is kept while it is used.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace vh {

class TranslucentFill {
  public:
    // Does not own the SDL renderer; it must outlive this object.
    explicit TranslucentFill(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TranslucentFill();
    TranslucentFill(const TranslucentFill&) = delete;
    TranslucentFill& operator=(const TranslucentFill&) = delete;

    // Blends colour (alpha below 255) over rect, on an output of width x height pixels.
    void Fill(SDL_Rect rect, SDL_Color colour, int width, int height);
    // Ends a frame: drops the pictures of colours not filled lately.
    void EndFrame();

  private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        unsigned long long lastUsed = 0;
    };
    Picture& PictureOf(SDL_Color colour, int width, int height);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint32_t, Picture> pictures_;  // by 0xRRGGBB
    unsigned long long frame_ = 0;
};

}  // namespace vh
