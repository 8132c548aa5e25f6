#pragma once
// The frame's own pixels, for blending done here rather than by SDL: read a band of rows
// at a time into a kept buffer (in the cache while it is worked on), changed, and
// written back. Only where SDL draws into an ARGB8888 texture (the frame texture);
// drawing straight to a window leaves it to SDL.
#include <SDL.h>

#include <algorithm>
#include <vector>

namespace vh {

class FramePixels {
  public:
    // Does not own the SDL renderer; it must outlive this object.
    explicit FramePixels(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The frame texture, when its pixels can be worked on here; nullptr otherwise.
    SDL_Texture* Frame() const;
    // The rows of rect (within the frame), a band at a time: change(pixels, band) is given
    // the band's pixels, band.w from a row to the next, and they are written back. False
    // if SDL could not read them.
    template <class Work>
    bool Change(SDL_Rect rect, Work&& change);
    // Writes rect's pixels (pitch pixels from a row to the next) over the frame's.
    void Write(SDL_Rect rect, const Uint32* pixels, int pitch);

  private:
    bool Read(SDL_Rect band);
    void WriteBack(SDL_Rect band);

    SDL_Renderer* renderer_;
    std::vector<Uint32> pixels_;  // a band of the frame's rows
};

template <class Work>
bool FramePixels::Change(SDL_Rect rect, Work&& change) {
    // Pixels worked on at a time: well within the cache.
    constexpr int kBandPixels = 16 * 1024;
    if (rect.w <= 0 || rect.h <= 0) return true;
    const int rows = std::max(1, kBandPixels / rect.w);
    for (int y = rect.y; y < rect.y + rect.h; y += rows) {
        const SDL_Rect band{rect.x, y, rect.w, std::min(rows, rect.y + rect.h - y)};
        if (!Read(band)) return false;
        change(pixels_.data(), band);
        WriteBack(band);
    }
    return true;
}

}  // namespace vh
