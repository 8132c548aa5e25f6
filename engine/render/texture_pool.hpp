#pragma once
// Textures that copies were made in, kept for new copies once theirs are no longer drawn:
// a large new texture costs more in page faults than the copy made in it. Up to four
// screens' worth are kept, each for a second at most.
#include <SDL.h>

#include <vector>

namespace vh {

class TexturePool {
  public:
    // Does not own the SDL renderer; it must outlive this object.
    explicit TexturePool(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TexturePool();
    TexturePool(const TexturePool&) = delete;
    TexturePool& operator=(const TexturePool&) = delete;

    // A target texture (ARGB8888) at least width x height: a kept one if one fits and is
    // at most twice as large, or a new one with room for a copy a little larger (the next
    // sizes of a zoom); nullptr if SDL cannot make it.
    SDL_Texture* Take(int width, int height);
    // Keeps texture (now the pool's) for another copy.
    void Give(SDL_Texture* texture);
    // Ends a frame: drops the textures kept too long.
    void EndFrame();

  private:
    struct Spare {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        unsigned long long since = 0;  // frame it was given
    };
    SDL_Renderer* renderer_;
    std::vector<Spare> spares_;  // oldest first
    unsigned long long frame_ = 1;
};

}  // namespace vh
