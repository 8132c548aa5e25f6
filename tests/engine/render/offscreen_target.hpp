/*
 * Lets rendering tests run without a window: SDL's software renderer draws into a surface in
 * memory, whose pixels can then be read back. WriteSprite supplies the input side, one-colour PNG
 * files in the folder layout that the sprite loader reads.
 */
#pragma once
// A software renderer drawing into a picture in memory, and sprites made for a test.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/math/vec.hpp"

namespace vh::test {

class OffscreenTarget {
  public:
    OffscreenTarget(int width, int height, Uint32 format = SDL_PIXELFORMAT_RGBA32)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
    // The renderer draws into the surface, so it has to go first.
    ~OffscreenTarget() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }

    SDL_Color Pixel(int x, int y) const {
        // The pitch is in bytes and is divided by 4 to count pixels, so the format must have 32
        // bits per pixel. This reads memory directly: draws still queued in the renderer are not
        // seen until they are flushed.
        Uint32 v = static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x];
        SDL_Color c;
        SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // Within a few steps of the wanted colour (edges blend).
    bool PixelIs(int x, int y, int r, int g, int b, int tolerance = 8) const {
        // The tolerance applies to each channel separately, and alpha is not compared.
        SDL_Color c = Pixel(x, y);
        return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
               std::abs(c.b - b) <= tolerance;
    }

  private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

// Writes <folder>/sprites/<name>.png, one colour all over.
inline void WriteSprite(const std::filesystem::path& folder, const std::string& name, int w, int h,
                        SDL_Color c) {
    // Does nothing if the folder is already there, so several sprites can be written in turn.
    std::filesystem::create_directories(folder / "sprites");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    IMG_SavePNG(s, (folder / "sprites" / (name + ".png")).string().c_str());
    SDL_FreeSurface(s);
}

}  // namespace vh::test
