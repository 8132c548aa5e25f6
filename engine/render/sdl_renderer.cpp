#include "engine/render/sdl_renderer.hpp"

#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_collector.hpp"
#include "engine/render/sprite_files.hpp"
#include "engine/ui/canvas_painter.hpp"

namespace vh {

// Where world space lands on the output this frame.
struct FrameView {
    bool hasCamera = false;
    Color background = Color::Rgba255(20, 24, 40);
    Vec2 centre;  // camera position, world units
    float pixelsPerUnit = 72;
    float width = 0, height = 0;

    SDL_FPoint ToScreen(Vec2 p) const {
        return {(p.x - centre.x) * pixelsPerUnit + width / 2,
                height / 2 - (p.y - centre.y) * pixelsPerUnit};
    }
};

namespace {

constexpr float kPixelsPerUnit = 100;
// The finer copy of a sprite takes over once the sprite is drawn this much larger than its
// own pixels; below that the plain one scales down more cleanly.
constexpr float kDetailFrom = 1.25f;
constexpr const char* kDetailSuffix = "@4x";

Uint8 Channel(float v) {
    return Uint8(std::lround(Clamp(v, 0, 1) * 255));
}

SDL_Texture* MakePlaceholder(SDL_Renderer* renderer) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    constexpr int kSquare = kPlaceholderSize / 8;
    for (int y = 0; y < kPlaceholderSize; y += kSquare)
        for (int x = 0; x < kPlaceholderSize; x += kSquare) {
            bool magenta = (x / kSquare + y / kSquare) % 2 == 0;
            SDL_Rect r{x, y, kSquare, kSquare};
            SDL_FillRect(s, &r,
                         magenta ? SDL_MapRGBA(s->format, 255, 0, 255, 255)
                                 : SDL_MapRGBA(s->format, 0, 0, 0, 255));
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

// Small sprites are looked at for one colour all over (fills); big ones never are.
constexpr int kSolidCheckPixels = 64 * 64;

// Whether every pixel is at full alpha (none of it shows what lies below), and the one
// colour of a small sprite whose pixels are all the same and opaque.
void Examine(SDL_Surface* s, bool& opaque, std::optional<SDL_Color>& solid) {
    const bool small = s->w * s->h <= kSolidCheckPixels;
    opaque = !SDL_ISPIXELFORMAT_ALPHA(s->format->format) && !SDL_HasColorKey(s);
    if (opaque && !small) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb || argb->w * argb->h == 0) {
        SDL_FreeSurface(argb);
        return;
    }
    const Uint32 first = *static_cast<const Uint32*>(argb->pixels);
    bool allOpaque = true, uniform = small;
    for (int y = 0; y < argb->h && (allOpaque || uniform); ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            allOpaque = allOpaque && (row[x] >> 24) == 0xFF;
            uniform = uniform && row[x] == first;
        }
    }
    SDL_FreeSurface(argb);
    opaque = allOpaque;
    if (opaque && uniform)
        solid = SDL_Color{Uint8(first >> 16), Uint8(first >> 8), Uint8(first), 0xFF};
}

// A texel tinted as SDL's blitters tint it.
Uint8 Tint(Uint8 texel, Uint8 mod) {
    return Uint8(texel * mod / 255);
}

SDL_Texture* MakeWhite(SDL_Renderer* renderer) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    white_ = MakeWhite(renderer_);
    placeholder_ = MakePlaceholder(renderer_);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        turned_.emplace(renderer_);
}

SdlRenderer::~SdlRenderer() {
    turned_.reset();
    for (Texture& t : textures_) Destroy(t);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    if (white_) SDL_DestroyTexture(white_);
}

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::Destroy(Texture& texture) {
    for (SDL_Texture* t : {texture.texture, texture.detail}) {
        if (!t) continue;
        if (turned_) turned_->Forget(t);
        if (t != texture.texture || !texture.shared) SDL_DestroyTexture(t);
    }
    texture = {};
}

void SdlRenderer::LoadDetail(SDL_Renderer* renderer, const std::string& name, Texture& texture) {
    const std::filesystem::path finer = SpriteFile(name + kDetailSuffix);
    std::error_code ignored;
    if (!std::filesystem::exists(finer, ignored)) return;
    texture.detail = IMG_LoadTexture(renderer, finer.string().c_str());
    if (texture.detail)
        SDL_QueryTexture(texture.detail, nullptr, nullptr, &texture.detailWidth,
                         &texture.detailHeight);
    else
        Log::Warning("Sprite \"" + name + "\": " + finer.string() +
                     " cannot be read; the plain one is drawn enlarged");
}

int SdlRenderer::Store(Texture texture) {
    if (!freeIds_.empty()) {
        int id = freeIds_.back();
        freeIds_.pop_back();
        textures_[id] = texture;
        return id;
    }
    textures_.push_back(texture);
    return int(textures_.size()) - 1;
}

SpriteTexture SdlRenderer::FindSprite(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    SpriteTexture result;
    SDL_Surface* pixels = IMG_Load(SpriteFile(name).string().c_str());
    SDL_Texture* t = pixels ? SDL_CreateTextureFromSurface(renderer_, pixels) : nullptr;
    if (t) {
        result.width = pixels->w;
        result.height = pixels->h;
        Texture texture{t, result.width, result.height};
        Examine(pixels, texture.opaque, texture.solid);
        LoadDetail(renderer_, name, texture);
        result.id = Store(texture);
        result.found = true;
    } else {
        ReportMissingSprite(name);
        result.width = result.height = kPlaceholderSize;
        result.id = Store({placeholder_, kPlaceholderSize, kPlaceholderSize, true, true, {}});
    }
    SDL_FreeSurface(pixels);
    sprites_.emplace(name, result);
    return result;
}

SpriteTexture SdlRenderer::KeyedTexture(const std::string& key,
                                        const std::function<SDL_Surface*()>& make) {
    if (auto it = keyed_.find(key); it != keyed_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SpriteTexture result;
    if (SDL_Surface* pixels = make()) {
        if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, pixels)) {
            result = {Store({t, pixels->w, pixels->h, false}), pixels->w, pixels->h, true};
        } else {
            Log::Warning(std::string("Cannot make a texture: ") + SDL_GetError());
        }
        SDL_FreeSurface(pixels);
    }
    keyed_[key] = {result, frame_};
    return result;
}

void SdlRenderer::Release(int id) {
    if (id < 0 || id >= int(textures_.size()) || !textures_[id].texture) return;
    Destroy(textures_[id]);
    freeIds_.push_back(id);
}

void SdlRenderer::DropUnusedKeyedTextures() {
    // Changing labels (timers, scores) would otherwise pile up a texture per value.
    constexpr unsigned long long kKeepFrames = 120;
    std::erase_if(keyed_, [&](auto& entry) {
        if (frame_ - entry.second.lastUsed <= kKeepFrames) return false;
        Release(entry.second.texture.id);
        return true;
    });
}

void SdlRenderer::Render() {
    if (World* world = World::CurrentOrNull()) Collect(*world);
}

void SdlRenderer::Collect(World& world) {
    view_ = std::make_unique<FrameView>();
    view_->width = float(Width());
    view_->height = float(Height());
    if (Camera* cam = Camera::Main()) {
        view_->hasCamera = true;
        view_->background = cam->backgroundColor;
        view_->centre = cam->transform().Position().xy() + cam->drawOffset;
        view_->pixelsPerUnit = view_->height / (2 * std::max(cam->orthographicSize, 0.01f));
    }
    SubmitWorldSprites(world, *this);
    PaintCanvases(world, *this);
}

void SdlRenderer::Flush() {
    ++frame_;
    FrameView view = view_ ? *view_ : FrameView{};
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Color& bg = view.background;
    SDL_SetRenderDrawColor(renderer_, Channel(bg.r), Channel(bg.g), Channel(bg.b), 255);
    SDL_RenderClear(renderer_);
    bool clipped = false;
    for (const DrawCommand& d : list_.Sorted()) {
        // Without a camera there is no world view; the interface still shows.
        if (d.space == DrawSpace::World && !view.hasCamera) continue;
        if (!d.clip.Empty() || clipped) {
            SDL_Rect clip{d.clip.x, d.clip.y, d.clip.w, d.clip.h};
            SDL_RenderSetClipRect(renderer_, d.clip.Empty() ? nullptr : &clip);
            clipped = !d.clip.Empty();
        }
        Draw(d, view);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    list_.Clear();
    DropUnusedKeyedTextures();
    if (turned_) turned_->EndFrame();
}

void SdlRenderer::RenderWorld(World& world) {
    Collect(world);
    Flush();
}

void SdlRenderer::Draw(const DrawCommand& d, const FrameView& view) {
    const bool solid =
        d.texture < 0 || d.texture >= int(textures_.size()) || !textures_[d.texture].texture;
    Texture tex = solid ? Texture{white_, 1, 1, true, true, SDL_Color{255, 255, 255, 255}}
                        : textures_[d.texture];
    SDL_Rect src = d.region.Empty() ? SDL_Rect{0, 0, tex.width, tex.height}
                                    : SDL_Rect{d.region.x, d.region.y, d.region.w, d.region.h};
    const bool world = d.space == DrawSpace::World;
    const float unit = world ? view.pixelsPerUnit : 1;
    Vec2 natural = world ? Vec2{src.w / kPixelsPerUnit, src.h / kPixelsPerUnit}
                         : Vec2{float(src.w), float(src.h)};
    Vec2 size = (d.size.x == 0 && d.size.y == 0) ? natural : d.size;
    Vec2 scale{std::fabs(d.scale.x), std::fabs(d.scale.y)};
    Vec2 px{size.x * scale.x * unit, size.y * scale.y * unit};
    if (px.x <= 0 || px.y <= 0) return;

    bool flipX = d.flipX != (d.scale.x < 0), flipY = d.flipY != (d.scale.y < 0);
    Vec2 pivot{flipX ? 1 - d.pivot.x : d.pivot.x, flipY ? 1 - d.pivot.y : d.pivot.y};
    SDL_FPoint at = world ? view.ToScreen(d.position) : SDL_FPoint{d.position.x, d.position.y};
    SDL_FRect quad{at.x - pivot.x * px.x, at.y - (1 - pivot.y) * px.y, px.x, px.y};
    SDL_FPoint centre{pivot.x * px.x, (1 - pivot.y) * px.y};
    auto flip =
        SDL_RendererFlip((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));

    if (tex.detail && !d.tiled && std::max(px.x / src.w, px.y / src.h) > kDetailFrom) {
        // Same region in the finer copy's pixels.
        const float sx = float(tex.detailWidth) / float(tex.width);
        const float sy = float(tex.detailHeight) / float(tex.height);
        src = {int(std::lround(src.x * sx)), int(std::lround(src.y * sy)),
               int(std::lround(src.w * sx)), int(std::lround(src.h * sy))};
        tex.texture = tex.detail;
        tex.solid.reset();  // only the plain copy was looked at
    }
    SDL_Color mod{Channel(d.color.r), Channel(d.color.g), Channel(d.color.b), Channel(d.color.a)};
    if (d.tiled && !solid) {
        Vec2 tile{natural.x * scale.x * unit, natural.y * scale.y * unit};
        DrawTiled(tex, src, quad, at, -d.rotation, flip, tile, mod);
    } else {
        CopyQuad(tex, src, quad, -d.rotation, centre, flip, mod);
    }
}

void SdlRenderer::CopyQuad(const Texture& tex, SDL_Rect src, SDL_FRect dst, double angle,
                           SDL_FPoint centre, SDL_RendererFlip flip, SDL_Color mod) {
    if (angle != 0 && turned_) {
        turned_->Copy(tex.texture, src, dst, angle, centre, flip, mod);
        return;
    }
    // What covers all it is drawn over needs no blending (the same pixels, far less work).
    const bool cover = angle == 0 && flip == SDL_FLIP_NONE && tex.opaque && mod.a == 255;
    if (angle == 0) {
        // Unturned quads snap their edges to whole pixels, so pieces that meet (tiles,
        // 9-slices) share the edge pixel instead of leaving a gap between them.
        int x0 = int(std::floor(dst.x + 0.5f)), y0 = int(std::floor(dst.y + 0.5f));
        int x1 = int(std::floor(dst.x + dst.w + 0.5f)), y1 = int(std::floor(dst.y + dst.h + 0.5f));
        if (x1 <= x0 || y1 <= y0) return;
        SDL_Rect snapped{x0, y0, x1 - x0, y1 - y0};
        if (cover && tex.solid) {
            // A copy of one colour is that colour filled in, without the copy's scaled
            // picture of the whole quad (fills reach far past the screen).
            const SDL_Color& c = *tex.solid;
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, Tint(c.r, mod.r), Tint(c.g, mod.g), Tint(c.b, mod.b),
                                   255);
            SDL_RenderFillRect(renderer_, &snapped);
            return;
        }
        SetModes(tex, cover, mod);
        SDL_RenderCopyEx(renderer_, tex.texture, &src, &snapped, 0, nullptr, flip);
        return;
    }
    SetModes(tex, false, mod);
    SDL_RenderCopyExF(renderer_, tex.texture, &src, &dst, angle, &centre, flip);
}

void SdlRenderer::SetModes(const Texture& tex, bool cover, SDL_Color mod) {
    SDL_SetTextureBlendMode(tex.texture, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(tex.texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(tex.texture, mod.a);
}

void SdlRenderer::DrawTiled(const Texture& tex, SDL_Rect src, SDL_FRect quad, SDL_FPoint pivot,
                            float angle, SDL_RendererFlip flip, Vec2 tile, SDL_Color mod) {
    if (tile.x < 1 || tile.y < 1) return;
    // Tiles start at the bottom-left corner; the last ones are cut, not squeezed.
    const float bottom = quad.y + quad.h;
    for (float y = 0; y < quad.h - 0.01f; y += tile.y) {
        float h = std::min(tile.y, quad.h - y);
        for (float x = 0; x < quad.w - 0.01f; x += tile.x) {
            float w = std::min(tile.x, quad.w - x);
            SDL_Rect part{src.x, src.y + int(std::lround(src.h * (1 - h / tile.y))),
                          std::max(1, int(std::lround(src.w * w / tile.x))),
                          std::max(1, int(std::lround(src.h * h / tile.y)))};
            // Rasterised art fades out in its outermost column; joins skip it.
            if (part.w > 4) {
                part.x += 1;
                part.w -= 2;
            }
            SDL_FRect dst{quad.x + x, bottom - y - h, w, h};
            CopyQuad(tex, part, dst, angle, {pivot.x - dst.x, pivot.y - dst.y}, flip, mod);
        }
    }
}

}  // namespace vh
