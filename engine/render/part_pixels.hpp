#pragma once
// The pixels of sprites' parts for the software renderer's own stretches, and the alpha of
// each of their rows (from which a copy's bands follow without reading the copy back).
// A sprite's pixels handed over at loading are used as they are; others are read back
// from SDL once, and kept while they are drawn.
#include <SDL.h>

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/render/row_bands.hpp"

namespace vh {

class PartPixels {
  public:
    struct Part {
        SDL_Texture* texture;
        SDL_Rect src;
        bool operator==(const Part& o) const;
    };
    struct Pixels {
        std::vector<Uint32> pixels;     // read back, when the texture's own are not kept
        const Uint32* first = nullptr;  // ARGB8888; none if SDL could not read them
        int pitch = 0;                  // pixels from a row to the next
        std::vector<RowAlpha> rows;
        unsigned long long lastUsed = 0;
    };

    // Does not own the SDL renderer; it must outlive this object.
    explicit PartPixels(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PartPixels();
    PartPixels(const PartPixels&) = delete;
    PartPixels& operator=(const PartPixels&) = delete;

    // The part's pixels, read back through `through` (a target texture of
    // throughWidth x throughHeight, a piece at a time) if they are not kept.
    const Pixels& Of(const Part& part, SDL_Texture* through, int throughWidth, int throughHeight);
    // Keeps a part's pixels read this frame (a copy of it shows: the next zoom stretches
    // them).
    void Touch(const Part& part);
    // Keeps texture's own pixels (ARGB8888, as loaded; freed here).
    void Keep(SDL_Texture* texture, SDL_Surface* pixels);
    // Drops texture's pixels (it is about to be destroyed).
    void Forget(SDL_Texture* texture);
    // Ends a frame: drops parts not drawn lately.
    void EndFrame();

  private:
    struct PartHash {
        size_t operator()(const Part& p) const;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<Part, Pixels, PartHash> parts_;
    std::unordered_map<SDL_Texture*, SDL_Surface*> kept_;  // textures' own pixels
    unsigned long long frame_ = 1;
};

}  // namespace vh
