#include "engine/render/sdl_renderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/platform/background_task.hpp"
#include "engine/render/sprite_files.hpp"

namespace vh {

namespace {

// The finer copy of a sprite takes over once the sprite is drawn this much larger than its
// own pixels; below that the plain one scales down more cleanly.
constexpr float kDetailFrom = 1.25f;
constexpr const char* kDetailSuffix = "@4x";

// Clamping comes first because the cast to Uint8 would wrap values out of range. 0.5 becomes 128.
Uint8 Channel(float v) {
    return Uint8(std::lround(Clamp(v, 0, 1) * 255));
}

SDL_Surface* PlaceholderPixels() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32,
                                                    SdlRenderer::kTargetFormat);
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
    return s;
}

// Small sprites are looked at for one colour all over (fills); big ones never are.
constexpr int kSolidCheckPixels = 64 * 64;

// How many rows along the bottom are wholly at full alpha (all of them: none of it shows
// what lies below), and the one colour of a small sprite whose pixels are all the same
// and opaque.
void Examine(SDL_Surface* s, int& opaqueRowsBelow, std::optional<SDL_Color>& solid) {
    const bool small = s->w * s->h <= kSolidCheckPixels;
    opaqueRowsBelow = 0;
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format) && !SDL_HasColorKey(s)) {
        opaqueRowsBelow = s->h;
        if (!small) return;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb || argb->w * argb->h == 0) {
        SDL_FreeSurface(argb);
        return;
    }
    auto row = [argb](int y) {
        return reinterpret_cast<const Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
    };
    int rows = 0;
    for (int y = argb->h - 1; y >= 0; --y, ++rows) {
        const Uint32* r = row(y);
        if (!std::all_of(r, r + argb->w, [](Uint32 p) { return (p >> 24) == 0xFF; })) break;
    }
    opaqueRowsBelow = rows;
    const Uint32 first = row(0)[0];
    bool uniform = small && rows == argb->h;
    for (int y = 0; y < argb->h && uniform; ++y)
        uniform = std::all_of(row(y), row(y) + argb->w, [first](Uint32 p) { return p == first; });
    SDL_FreeSurface(argb);
    if (uniform) solid = SDL_Color{Uint8(first >> 16), Uint8(first >> 8), Uint8(first), 0xFF};
}

// A texel tinted as SDL's blitters tint it.
Uint8 Tint(Uint8 texel, Uint8 mod) {
    // The product is an int, so it does not wrap, and the division drops the fraction: 200 tinted
    // by 128 gives 100.
    return Uint8(texel * mod / 255);
}

SDL_Surface* WhitePixel() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SdlRenderer::kTargetFormat);
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    return s;
}

SDL_Color ToSdl(const Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

SDL_Rect ToSdl(const PixelRect& r) {
    return {r.x, r.y, r.w, r.h};
}

// Sprites at least this large keep their pixels for stretches (software renderers).
constexpr int kKeptPixelsFrom = 256 * 256;

// Scaled copies at least this large (in screen pixels) are drawn from a copy made at
// their size: all but the smallest sprites.
constexpr int kCachedScaledPixels = 32 * 32;

// A sprite's pixels in the target's format and what Examine learnt of them, and its finer
// copy's pixels; made on the decoder's thread, turned into textures on the renderer's.
struct DecodedSprite : DecodedPicture {
    ~DecodedSprite() override {
        SDL_FreeSurface(pixels);
        SDL_FreeSurface(detail);
    }
    SDL_Surface* pixels = nullptr;
    int opaqueRowsBelow = 0;
    std::optional<SDL_Color> solid;
    SDL_Surface* detail = nullptr;
    bool detailUnreadable = false;  // the finer copy's file is there but cannot be read
};

// The picture in the target's format (nullptr stays nullptr).
SDL_Surface* InTargetFormat(SDL_Surface* pixels) {
    if (!pixels || pixels->format->format == SdlRenderer::kTargetFormat) return pixels;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(pixels, SdlRenderer::kTargetFormat, 0);
    SDL_FreeSurface(pixels);
    return converted;
}

std::size_t Bytes(const SDL_Surface* s) {
    return s ? std::size_t(s->pitch) * std::size_t(s->h) : 0;
}

// Everything of loading a sprite that does not touch the SDL_Renderer (any thread).
std::unique_ptr<DecodedPicture> DecodeSprite(const std::string& name) {
    SDL_Surface* pixels = InTargetFormat(IMG_Load(SpriteFile(name).string().c_str()));
    if (!pixels) return nullptr;
    auto sprite = std::make_unique<DecodedSprite>();
    sprite->pixels = pixels;
    Examine(pixels, sprite->opaqueRowsBelow, sprite->solid);
    const std::filesystem::path finer = SpriteFile(name + kDetailSuffix);
    std::error_code ignored;
    if (std::filesystem::exists(finer, ignored)) {
        sprite->detail = InTargetFormat(IMG_Load(finer.string().c_str()));
        sprite->detailUnreadable = !sprite->detail;
    }
    sprite->bytes = Bytes(sprite->pixels) + Bytes(sprite->detail);
    return sprite;
}

// Width times height from the PNG's header; 0 when it cannot be read.
double SpritePixels(const std::string& name) {
    SpriteTexture header;
    return ReadPngHeader(SpriteFile(name), header) ? double(header.width) * header.height : 0;
}

// How the decoder runs here. SDL_image sets its PNG loader up on first use: done now,
// before the decoder's thread could load a picture while this one does too.
PictureDecoder::Mode DecodingMode() {
    IMG_Init(IMG_INIT_PNG);
    return kBackgroundThreads ? PictureDecoder::Mode::Threaded : PictureDecoder::Mode::InFrame;
}

// Decoded pictures waiting for their textures: a few full-screen backdrops' worth.
constexpr std::size_t kMaxWaitingBytes = 32u << 20;
// Of a frame's time, work ahead uses what is left of this, and starts only in the first half.
constexpr double kFrameBudget = 0.008;
using SpareClock = std::chrono::steady_clock;
// Textures made ahead in one frame (fresh memory costs about 1 ms per MB here).
constexpr std::size_t kTextureBytesPerFrame = 2u << 20;

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), decoder_(DecodeSprite, DecodingMode(), kMaxWaitingBytes, SpritePixels) {
    for (auto [made, pixels] :
         {std::pair{&white_, WhitePixel()}, {&placeholder_, PlaceholderPixels()}}) {
        if (pixels) *made = MakeTexture(pixels);
        SDL_FreeSurface(pixels);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        copies_.emplace(renderer_);
        fills_.emplace(renderer_);
    }
}

SdlRenderer::~SdlRenderer() {
    copies_.reset();
    fills_.reset();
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
        if (copies_) copies_->Forget(t);
        if (t != texture.texture || !texture.shared) SDL_DestroyTexture(t);
    }
    texture = {};
}

SDL_Texture* SdlRenderer::MakeTexture(SDL_Surface* pixels) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, pixels);
    if (!t) Log::Warning(std::string("Cannot make a texture: ") + SDL_GetError());
    return t;
}

// Returns the slot's index as the texture's id. Taking freed slots first keeps textures_ from
// growing as labels come and go.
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
    return Adopt(name, decoder_.Take(name));
}

void SdlRenderer::Prefetch(const std::string& key,
                           const std::function<std::vector<std::string>()>& names) {
    if (!prefetched_.insert(key).second) return;
    std::vector<std::string> wanted = names();
    std::erase_if(wanted, [this](const std::string& name) { return sprites_.contains(name); });
    decoder_.Prefetch(wanted);
}

void SdlRenderer::UseSpareTime(double spent) {
    if (spent >= kFrameBudget / 2) return;
    const auto deadline = SpareClock::now() + std::chrono::duration<double>(kFrameBudget - spent);
    decoder_.DecodeFor(kFrameBudget - spent);
    std::size_t made = 0;
    std::string name;
    while (made < kTextureBytesPerFrame) {
        std::unique_ptr<DecodedPicture> decoded = decoder_.TakeReady(name);
        if (!decoded) break;
        made += decoded->bytes;
        if (!sprites_.contains(name)) Adopt(name, std::move(decoded));
    }
    // Labels not shown yet, made before they are: at least one a frame.
    std::size_t next = 0;
    for (bool first = true; next < unmadeOrder_.size(); ++next) {
        const int id = unmadeOrder_[next];
        if (!unmade_.contains(id)) continue;  // drawn since, or dropped
        if (!first && SpareClock::now() >= deadline) break;
        first = false;
        MakeKeyed(id);
    }
    unmadeOrder_.erase(unmadeOrder_.begin(), unmadeOrder_.begin() + std::ptrdiff_t(next));
}

SpriteTexture SdlRenderer::Adopt(const std::string& name, std::unique_ptr<DecodedPicture> decoded) {
    auto* sprite = static_cast<DecodedSprite*>(decoded.get());
    SpriteTexture result;
    SDL_Texture* t = sprite ? MakeTexture(sprite->pixels) : nullptr;
    if (t) {
        result.width = sprite->pixels->w;
        result.height = sprite->pixels->h;
        Texture texture{t, result.width, result.height};
        texture.opaqueRowsBelow = sprite->opaqueRowsBelow;
        texture.solid = sprite->solid;
        texture.opaque = texture.opaqueRowsBelow == texture.height;
        if (sprite->detail) texture.detail = MakeTexture(sprite->detail);
        if (texture.detail)
            SDL_QueryTexture(texture.detail, nullptr, nullptr, &texture.detailWidth,
                             &texture.detailHeight);
        else if (sprite->detail || sprite->detailUnreadable)
            Log::Warning("Sprite \"" + name + "\": " + SpriteFile(name + kDetailSuffix).string() +
                         " cannot be read; the plain one is drawn enlarged");
        result.id = Store(texture);
        result.found = true;
        result.opaque = texture.opaque;
        result.opaqueRowsBelow = texture.opaqueRowsBelow;
        // Large sprites keep their pixels for the software renderer's stretches, read here
        // while loading rather than back from SDL in the frame they are first drawn.
        if (copies_ && result.width * result.height >= kKeptPixelsFrom)
            copies_->KeepPixels(t, std::exchange(sprite->pixels, nullptr));
    } else {
        ReportMissingSprite(name);
        result.width = result.height = kPlaceholderSize;
        result.opaque = true;
        result.opaqueRowsBelow = kPlaceholderSize;
        result.id =
            Store({placeholder_, kPlaceholderSize, kPlaceholderSize, true, true, kPlaceholderSize});
    }
    sprites_.emplace(name, result);
    return result;
}

SpriteTexture SdlRenderer::KeyedTexture(const std::string& key, int width, int height,
                                        std::function<PixelImage()> make) {
    if (auto it = keyed_.find(key); it != keyed_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SpriteTexture result;
    if (width > 0 && height > 0) {
        Texture texture{nullptr, width, height};
        texture.keyed = true;
        result = {Store(texture), width, height, true};
        unmade_.emplace(result.id, std::move(make));
        unmadeOrder_.push_back(result.id);
    }
    keyed_[key] = {result, frame_};
    return result;
}

bool SdlRenderer::MakeKeyed(int id) {
    auto it = unmade_.find(id);
    if (it == unmade_.end()) return textures_[id].texture != nullptr;
    const std::function<PixelImage()> make = std::move(it->second);
    unmade_.erase(it);
    PixelImage image = make();
    if (image.Empty() || image.argb.size() != size_t(image.width) * size_t(image.height))
        return false;
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(
        image.argb.data(), image.width, image.height, 32, image.width * 4, kTargetFormat);
    textures_[id].texture = pixels ? MakeTexture(pixels) : nullptr;
    SDL_FreeSurface(pixels);
    return textures_[id].texture != nullptr;
}

void SdlRenderer::Release(int id) {
    if (id < 0 || id >= int(textures_.size())) return;
    if (!textures_[id].texture && !textures_[id].keyed) return;
    unmade_.erase(id);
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
    std::erase_if(unmadeOrder_, [this](int id) { return !unmade_.contains(id); });
}

SpriteTexture SdlRenderer::Describe(int id) const {
    if (id < 0 || id >= int(textures_.size())) return {};
    const Texture& t = textures_[id];
    if (!t.texture && !t.keyed) return {};
    return {id, t.width, t.height, true, t.opaque, t.opaqueRowsBelow};
}

bool SdlRenderer::DrawAgain(SDL_Texture* target) {
    if (!last_) return false;
    SDL_Texture* output = std::exchange(target_, target);
    const FrameDrawing frame = *last_;
    Draw(frame);
    target_ = output;
    return true;
}

void SdlRenderer::Draw(const FrameDrawing& frame) {
    if (keepLast_) last_ = frame;
    ++frame_;
    frameWidth_ = frame.width;
    frameHeight_ = frame.height;
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (frame.clear) {
        const SDL_Color bg = ToSdl(frame.background);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer_);
    }
    bool clipped = false;
    for (const DrawItem& item : frame.items) {
        if (!item.clip.Empty() || clipped) {
            SDL_Rect clip = ToSdl(item.clip);
            SDL_RenderSetClipRect(renderer_, item.clip.Empty() ? nullptr : &clip);
            clipped = !item.clip.Empty();
        }
        Put(item);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    DropUnusedKeyedTextures();
    if (copies_) copies_->EndFrame();
}

void SdlRenderer::Put(const DrawItem& item) {
    if (item.texture >= 0 && item.texture < int(textures_.size()) &&
        textures_[item.texture].keyed && !MakeKeyed(item.texture))
        return;
    const bool fill = item.texture < 0 || item.texture >= int(textures_.size()) ||
                      !textures_[item.texture].texture;
    Texture tex = fill ? Texture{white_, 1, 1, true, true, 1, SDL_Color{255, 255, 255, 255}}
                       : textures_[item.texture];
    SDL_Rect src = fill ? SDL_Rect{0, 0, 1, 1} : ToSdl(item.source);
    const SDL_FRect dst{item.dest.x, item.dest.y, item.dest.w, item.dest.h};
    const SDL_Color mod = ToSdl(item.color);
    const bool finer = tex.detail && !item.tilePiece &&
                       std::max(dst.w / float(src.w), dst.h / float(src.h)) > kDetailFrom;
    if (item.angle == 0 && tex.solid && !finer) {
        // A quad of one colour is that colour filled in, blended when it fades: no scaled
        // picture of the whole quad (fills reach far past the screen).
        const SDL_Color& c = *tex.solid;
        Fill({int(dst.x), int(dst.y), int(dst.w), int(dst.h)},
             {Tint(c.r, mod.r), Tint(c.g, mod.g), Tint(c.b, mod.b), mod.a});
        return;
    }
    if (finer) {
        // Same region in the finer copy's pixels.
        const float sx = float(tex.detailWidth) / float(tex.width);
        const float sy = float(tex.detailHeight) / float(tex.height);
        src = {int(std::lround(src.x * sx)), int(std::lround(src.y * sy)),
               int(std::lround(src.w * sx)), int(std::lround(src.h * sy))};
        tex.texture = tex.detail;
    }
    auto flip = SDL_RendererFlip((item.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                 (item.flipY ? SDL_FLIP_VERTICAL : 0));
    CopyQuad(tex, src, dst, item.angle, {item.centre.x, item.centre.y}, flip, mod);
}

void SdlRenderer::Fill(SDL_Rect rect, SDL_Color colour) {
    if (colour.a == 0) return;
    if (fills_ && colour.a < 255) {
        fills_->Fill(rect, colour, frameWidth_, frameHeight_);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_,
                               colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderer::CopyQuad(const Texture& tex, SDL_Rect src, SDL_FRect dst, double angle,
                           SDL_FPoint centre, SDL_RendererFlip flip, SDL_Color mod) {
    // What covers all it is drawn over needs no blending (the same pixels, far less work).
    const bool cover = angle == 0 && flip == SDL_FLIP_NONE && tex.opaque && mod.a == 255;
    const SDL_BlendMode blend = cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const bool scaled = int(dst.w) != src.w || int(dst.h) != src.h;
    if (copies_ && (angle != 0 || (scaled && dst.w * dst.h >= kCachedScaledPixels))) {
        copies_->Copy(tex.texture, src, dst, angle, centre, flip, mod, blend);
        return;
    }
    SDL_SetTextureBlendMode(tex.texture, blend);
    SDL_SetTextureColorMod(tex.texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(tex.texture, mod.a);
    if (angle == 0) {
        const SDL_Rect whole{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
        SDL_RenderCopyEx(renderer_, tex.texture, &src, &whole, 0, nullptr, flip);
        return;
    }
    SDL_RenderCopyExF(renderer_, tex.texture, &src, &dst, angle, &centre, flip);
}

}  // namespace vh
