#pragma once
// Turned and scaled copies of sprites for SDL's software renderer, which scales and turns
// a texture anew on every such copy, through slow per-pixel code. A copy (texture, part,
// size in whole pixels, angle, centre, flip, tint) drawn over a few frames in a row is made
// once at its size, tint included, then drawn from it unscaled. A turned copy is made by
// SDL into a texture of its own (TexturePool keeps those left behind) and drawn by SDL: the
// same pixels as SDL's own. An unturned one is sampled here (SpriteStretch) into memory of
// our own (CopyMemory) and blended with the rounding SDL's own copy would have had: the
// same pixels again. Until it is made (every frame of a zoom or a popup's opening) it is
// stretched where it shows. A change of zoom changes the size, so the copy is made anew
// once the new size holds. Copies not drawn for a while are dropped.
#include <SDL.h>

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/render/copy_memory.hpp"
#include "engine/render/part_pixels.hpp"
#include "engine/render/row_bands.hpp"
#include "engine/render/sprite_stretch.hpp"
#include "engine/render/texture_pool.hpp"

namespace vh {

class SpriteCopyCache {
  public:
    // Does not own the SDL renderer; it must outlive this object. Makes the pictures and
    // memory it will need at the renderer's output size.
    explicit SpriteCopyCache(SDL_Renderer* renderer);
    ~SpriteCopyCache();
    SpriteCopyCache(const SpriteCopyCache&) = delete;
    SpriteCopyCache& operator=(const SpriteCopyCache&) = delete;

    // As SDL_RenderCopyExF with angle in degrees clockwise and centre relative to dst,
    // tinted by mod. An unturned dst must lie on whole pixels.
    void Copy(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst, double angle, SDL_FPoint centre,
              SDL_RendererFlip flip, SDL_Color mod, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    // Ends a frame: drops what was not drawn lately.
    void EndFrame();
    // Keeps texture's own pixels (ARGB8888, as loaded; the cache frees them), so that
    // stretches of it need not read them back from SDL in the frame they are first drawn.
    void KeepPixels(SDL_Texture* texture, SDL_Surface* pixels);
    // Drops every copy of texture and its pixels (it is about to be destroyed).
    void Forget(SDL_Texture* texture);

  private:
    struct Key {
        SDL_Texture* texture;
        SDL_Rect src;
        int width, height;  // of the copy before turning, in whole pixels as SDL takes them
        double angle;
        SDL_FPoint centre;
        SDL_RendererFlip flip;
        SDL_Color mod;  // tint and fade, made into the copy's pixels
        SDL_Rect from;  // the part of src an unturned copy samples, relative to src
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    // A copy drawn lately: made once it has held, or not yet.
    struct Entry {
        SDL_Texture* texture = nullptr;  // a turned copy made, by SDL
        CopyMemory::Made pixels;         // an unturned copy made, here
        SDL_Rect box{};  // where the made picture lies, relative to the copy: a turned one's
                         // box, an unturned one's window
        unsigned long long madeIn = 0;  // frame
        SDL_Rect seen{}, seenBefore{};  // what showed this frame and the one before
        unsigned long long seenIn = 0;  // frame of seen
        std::vector<RowBand> bands;     // top to bottom, covering the made copy
        unsigned long long lastUsed = 0;
        int frames = 0;  // in a row drawn at this size
    };

    void CopyUnturned(SDL_Texture* texture, SDL_Rect src, SDL_Rect dst, SDL_RendererFlip flip,
                      SDL_Color mod, SDL_BlendMode blend);
    // Counts a frame for key's copy, and makes a turned one once it has held long enough.
    Entry& Held(const Key& key);
    void Make(const Key& key, Entry& turned);
    // Makes the window (in the copy's own pixels) of an unturned copy.
    void MakeUnturned(const Key& key, Entry& copy, SDL_Rect window);
    // The part of an unturned copy to make, for the part of it that shows.
    SDL_Rect WindowOf(const Key& key, SDL_Rect shown) const;
    // Whether a copy of that many pixels may still be made this frame.
    bool Affordable(long long pixels) const;
    // Hands a made copy's texture or memory back.
    void GiveBack(Entry& copy);
    // Drops the copies drop(entry) says to (after handing back what it must).
    template <class Drop>
    void DropCopies(Drop&& drop);
    // Hands back the copies of key's sprite made at other sizes and not drawn this frame:
    // a zoom has left them behind.
    void DropOtherSizes(const Key& key);

    SDL_Renderer* renderer_;
    PartPixels sprites_;
    SpriteStretch stretch_;
    TexturePool textures_;
    CopyMemory memory_;
    std::unordered_map<Key, Entry, KeyHash> copies_;
    std::vector<Uint32> readBack_;  // a turned copy's pixels, for its bands
    long long madePixels_ = 0;      // of the copies made this frame
    unsigned long long frame_ = 1;
};

}  // namespace vh
