#pragma once
// The renderer over an SDL_Renderer (a window's, or a software one drawing into a
// surface). In the frame's render step it gathers the world sprites and the interface
// canvases next to what other modules submit; Flush, when the frame is shown, clears to
// the main camera's background and draws them all in order.
// A sprite may come with a finer copy, sprites/<name>@4x.png: it keeps the size of the plain
// one and is drawn instead wherever the sprite is shown enlarged (shop icons, menu art).
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/rotated_sprite_cache.hpp"

namespace vh {

struct FrameView;

class SdlRenderer : public Renderer {
  public:
    // Format for the pictures and frame textures it draws into: SDL's software renderer
    // has fast blitters for it and none for RGBA32. Convert when saving.
    static constexpr Uint32 kTargetFormat = SDL_PIXELFORMAT_ARGB8888;

    // Does not own the SDL renderer; it must outlive this object.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    SpriteTexture FindSprite(const std::string& name) override;
    SpriteTexture KeyedTexture(const std::string& key,
                               const std::function<SDL_Surface*()>& make) override;
    void Submit(const DrawCommand& command) override { list_.Add(command); }
    int Width() const override;
    int Height() const override;

    // Frames are drawn into this texture instead of the output (nullptr = the output).
    void SetTarget(SDL_Texture* target) { target_ = target; }

    void Render() override;
    // Gathers the world's sprites and canvases and the camera's view.
    void Collect(World& world);
    // Draws what was gathered and submitted since the last flush.
    void Flush();
    // Collect and Flush: one frame of world without World::Frame (benchmarks, tools).
    void RenderWorld(World& world);

  private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool shared = false;             // the placeholder, owned once
        bool opaque = false;             // every pixel at full alpha
        std::optional<SDL_Color> solid;  // the one colour of every pixel, if so
        SDL_Texture* detail = nullptr;   // the finer copy, or none
        int detailWidth = 0, detailHeight = 0;
    };
    int Store(Texture texture);
    void Release(int id);
    void DropUnusedKeyedTextures();
    void Destroy(Texture& texture);
    // Adds the finer copy of sprite `name` to `texture`, when the sprite has one.
    static void LoadDetail(SDL_Renderer* renderer, const std::string& name, Texture& texture);
    void Draw(const DrawCommand& d, const FrameView& view);
    static void SetModes(const Texture& tex, bool cover, SDL_Color mod);
    void CopyQuad(const Texture& tex, SDL_Rect src, SDL_FRect dst, double angle, SDL_FPoint centre,
                  SDL_RendererFlip flip, SDL_Color mod);
    void DrawTiled(const Texture& tex, SDL_Rect src, SDL_FRect quad, SDL_FPoint pivot, float angle,
                   SDL_RendererFlip flip, Vec2 tilePixels, SDL_Color mod);

    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;        // solid fills
    SDL_Texture* placeholder_ = nullptr;  // missing sprites
    std::vector<Texture> textures_;
    std::vector<int> freeIds_;
    std::unordered_map<std::string, SpriteTexture> sprites_;
    struct Keyed {
        SpriteTexture texture;
        unsigned long long lastUsed = 0;
    };
    std::unordered_map<std::string, Keyed> keyed_;
    unsigned long long frame_ = 0;
    SDL_Texture* target_ = nullptr;
    std::optional<RotatedSpriteCache> turned_;  // software renderers only
    std::unique_ptr<FrameView> view_;
    DrawList list_;
};

}  // namespace vh
