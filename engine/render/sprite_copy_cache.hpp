#pragma once
// Turned and scaled copies of sprites for SDL's software renderer, which scales and turns
// a texture anew on every such copy, through slow per-pixel code. A copy (texture, part,
// size in whole pixels, angle, centre, flip, tint) drawn in one frame and again in a later
// one is made once into a texture of its own, then drawn from it with a plain unscaled
// copy: the same pixels SDL's own copy gives (within a level or two of rounding where it
// is tinted or faded, the tint being made into the copy, or blended unscaled), for a
// fraction of the work. A change of zoom changes the size, so the copy is made anew once
// the new size holds for a second frame. Copies not drawn for a while are dropped.
// An unturned copy not made yet (the first sizes: every frame of a zoom or a popup's
// opening) is stretched here from the sprite's pixels, read once, as SDL's nearest stretch
// samples them but only the part that shows, then blended unscaled: SDL's blitters for a
// blended scaled copy work each pixel out in plain C, and for one reaching past the output
// they stretch all of it first.
#include <SDL.h>

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace vh {

class SpriteCopyCache {
  public:
    // Does not own the SDL renderer; it must outlive this object.
    explicit SpriteCopyCache(SDL_Renderer* renderer) : renderer_(renderer) {}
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
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    // Rows of a made copy alike in alpha: wholly clear ones are skipped, wholly opaque
    // ones copied without blending (the same pixels), only the rest blended.
    enum class Rows { Clear, Opaque, Mixed };
    struct Band {
        int y = 0, h = 0;
        Rows rows = Rows::Mixed;
    };
    struct Turned {
        SDL_Texture* texture = nullptr;  // made the second time the turn is drawn
        SDL_Rect box{};                  // where the turned copy lies, relative to the copy
        std::vector<Band> bands;         // top to bottom, covering the made copy
        unsigned long long lastUsed = 0;
        int frames = 0;  // in a row drawn at this size
    };

    // A texture's part read back once (kept while it is drawn): the pixels the stretch is
    // worked out from, and the alpha of each row, from which an unturned copy's bands
    // follow without reading the copy back.
    struct Part {
        SDL_Texture* texture;
        SDL_Rect src;
        bool operator==(const Part& o) const;
    };
    struct PartHash {
        size_t operator()(const Part& p) const;
    };
    struct PartPixels {
        std::vector<Uint32> pixels;     // read back, when the texture's own are not kept
        const Uint32* first = nullptr;  // ARGB8888; none if SDL could not read them
        int pitch = 0;                  // pixels from a row to the next
        std::vector<Rows> rows;
        unsigned long long lastUsed = 0;
    };
    const PartPixels& PixelsOf(const Part& part);
    // The bands of rows [first, first + count) of a part (rows) stretched to height rows,
    // faded (no row opaque) or upside down.
    static std::vector<Band> ScaledBands(const std::vector<Rows>& rows, int first, int count,
                                         int height, bool faded, bool upsideDown);
    // Draws the shown part of a made copy with its corner at x, y, band by band.
    void CopyBands(SDL_Texture* made, const std::vector<Band>& bands, int x, int y, SDL_Rect shown,
                   SDL_BlendMode blend);

    void Make(const Key& key, Turned& turned);
    // Draws src onto dst (unturned, scaled) through the stretched picture.
    void Stretch(SDL_Texture* texture, SDL_Rect src, SDL_Rect dst, SDL_RendererFlip flip,
                 SDL_Color mod, SDL_BlendMode blend);
    // The bands of the target's top left width x height pixels (the made copy while it is
    // the target).
    std::vector<Band> ReadBands(int width, int height);
    // The rows of the target's top left width x height pixels, one by one.
    std::vector<Rows> ReadRows(int width, int height);
    static std::vector<Rows> RowsIn(const Uint32* pixels, int width, int height, int pitch);
    // The stretch's picture, at least width x height; false if SDL cannot make it.
    bool GrowStretched(int width, int height);
    // A texture to make a copy in, at least width x height: a spare one if one fits, or
    // a new one with room for a copy a little larger (the next sizes of a zoom).
    SDL_Texture* Take(int width, int height);
    // Keeps a made copy's texture for another copy.
    void Give(SDL_Texture* texture);
    // Hands back the copies of key's sprite made at other sizes and not drawn this frame:
    // a zoom has left them behind.
    void DropOtherSizes(const Key& key);
    static std::vector<Band> Bands(const std::vector<Rows>& rows);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Turned, KeyHash> turned_;
    std::unordered_map<Part, PartPixels, PartHash> parts_;
    std::unordered_map<SDL_Texture*, SDL_Surface*> kept_;  // textures' own pixels
    SDL_Texture* stretched_ = nullptr;                     // the stretch's picture, grown as needed
    int stretchedWidth_ = 0, stretchedHeight_ = 0;
    struct Spare {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        unsigned long long since = 0;  // frame it was given
    };
    std::vector<Spare> spares_;   // oldest first
    std::vector<Uint32> pixels_;  // read back or stretched, kept: new buffers cost page faults
    long long madePixels_ = 0;    // of the copies made this frame
    std::vector<int> columns_;    // source column of each shown one, for the stretch
    unsigned long long frame_ = 1;
};

}  // namespace vh
