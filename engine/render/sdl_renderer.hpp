#pragma once
// The backend over an SDL_Renderer (a window's, or a software one drawing into a
// surface): it holds the textures and turns each frame's drawing into SDL calls. On a
// software renderer, turned and scaled copies are drawn from copies made at their size
// (SpriteCopyCache), single-colour quads are filled instead of copied, and see-through
// fills blended over the frame's own pixels (TranslucentFill).
// Sprites are decoded ahead of their first draw when they are prefetched (PictureDecoder:
// on a thread of its own, or between frames where there are no threads) and their textures
// made a few a frame, so no frame pays for all of them.
// A sprite may come with a finer copy, sprites/<name>@4x.png: it keeps the size of the plain
// one and is drawn instead wherever the sprite is shown enlarged (shop icons, menu art).
#include <SDL.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/picture_decoder.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_copy_cache.hpp"
#include "engine/render/translucent_fill.hpp"

namespace vh {

class SdlRenderer : public Renderer {
  public:
    // Format of the frame it draws into and of every texture it makes: SDL's software
    // renderer has fast blitters only for copies between this format and itself (none
    // for RGBA32). Convert when saving.
    static constexpr Uint32 kTargetFormat = SDL_PIXELFORMAT_ARGB8888;

    // Does not own the SDL renderer; it must outlive this object.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    SpriteTexture FindSprite(const std::string& name) override;
    void Prefetch(const std::string& key,
                  const std::function<std::vector<std::string>()>& names) override;
    void UseSpareTime(double spent) override;
    SpriteTexture KeyedTexture(const std::string& key, int width, int height,
                               std::function<PixelImage()> make) override;
    int Width() const override;
    int Height() const override;

    // Frames are drawn into this texture instead of the output (nullptr = the output).
    void SetTarget(SDL_Texture* target) { target_ = target; }
    // From now on a copy of each frame is kept, for DrawAgain.
    void KeepLastFrame() { keepLast_ = true; }
    // Draws the last frame kept once more, into `target` (left SDL's render target); false
    // when there is none yet.
    bool DrawAgain(SDL_Texture* target);

  protected:
    SpriteTexture Describe(int id) const override;
    void Draw(const FrameDrawing& frame) override;

  private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool shared = false;             // the placeholder, owned once
        bool opaque = false;             // every pixel at full alpha
        int opaqueRowsBelow = 0;         // rows along the bottom at full alpha
        std::optional<SDL_Color> solid;  // the one colour of every pixel, if so
        SDL_Texture* detail = nullptr;   // the finer copy, or none
        int detailWidth = 0, detailHeight = 0;
        bool keyed = false;  // made from pixels under a key: no texture while unmade or empty
    };
    int Store(Texture texture);
    void Release(int id);
    void DropUnusedKeyedTextures();
    // Makes keyed texture id's pixels if they are still to be made; whether it has a texture.
    bool MakeKeyed(int id);
    void Destroy(Texture& texture);
    // A texture of pixels already in the target's format (its callers convert them first);
    // nullptr (logged) when SDL refuses.
    SDL_Texture* MakeTexture(SDL_Surface* pixels);
    // The texture of a decoded sprite (or the placeholder for none), kept under name.
    SpriteTexture Adopt(const std::string& name, std::unique_ptr<DecodedPicture> decoded);
    void Put(const DrawItem& item);
    void Fill(SDL_Rect rect, SDL_Color colour);
    void CopyQuad(const Texture& tex, SDL_Rect src, SDL_FRect dst, double angle, SDL_FPoint centre,
                  SDL_RendererFlip flip, SDL_Color mod);

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;        // turned fills
    SDL_Texture* placeholder_ = nullptr;  // missing sprites
    std::vector<Texture> textures_;
    std::vector<int> freeIds_;
    std::unordered_map<std::string, SpriteTexture> sprites_;
    std::unordered_set<std::string> prefetched_;  // keys
    struct Keyed {
        SpriteTexture texture;
        unsigned long long lastUsed = 0;
    };
    std::unordered_map<std::string, Keyed> keyed_;
    std::unordered_map<int, std::function<PixelImage()>> unmade_;  // keyed ids, their make
    std::vector<int> unmadeOrder_;  // as asked for: made ahead in this order
    unsigned long long frame_ = 0;
    SDL_Texture* target_ = nullptr;
    bool keepLast_ = false;
    std::optional<FrameDrawing> last_;
    std::optional<SpriteCopyCache> copies_;  // software renderers only
    std::optional<TranslucentFill> fills_;   // software renderers only
    int frameWidth_ = 0, frameHeight_ = 0;   // of the frame being drawn
    PictureDecoder decoder_;                 // last: its worker stops first
};

}  // namespace vh
