#include "engine/render/sprite_copy_cache.hpp"

#include <cmath>
#include <cstring>
#include <functional>

namespace vh {
namespace {

constexpr unsigned long long kKeepFrames = 60;

// The box SDL's software renderer turns a width x height copy into, relative to the
// copy's corner: around its turned pixel centres, as SDL's rotozoom sizing works it out.
SDL_Rect TurnedBox(int width, int height, double angle, SDL_FPoint centre) {
    const double radians = angle * (M_PI / 180.0);
    const double s = std::sin(radians), c = std::cos(radians);
    double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
    for (double x : {0.5, width - 0.5}) {
        for (double y : {0.5, height - 0.5}) {
            double dx = c * (x - centre.x) - s * (y - centre.y) + centre.x;
            double dy = s * (x - centre.x) + c * (y - centre.y) + centre.y;
            minX = std::min(minX, dx), maxX = std::max(maxX, dx);
            minY = std::min(minY, dy), maxY = std::max(maxY, dy);
        }
    }
    SDL_Rect box{int(std::floor(minX)), int(std::floor(minY)), 0, 0};
    box.w = int(std::ceil(maxX)) - box.x;
    box.h = int(std::ceil(maxY)) - box.y;
    // Quarter turns keep the picture's own size (SDL corrects its rounding there).
    if (int quarters = int(angle / 90); quarters == angle / 90) {
        bool odd = quarters % 2 != 0;
        box.w = odd ? height : width;
        box.h = odd ? width : height;
    }
    return box;
}

bool HasAlpha(SDL_Texture* texture) {
    Uint32 format = 0;
    return SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0 &&
           SDL_ISPIXELFORMAT_ALPHA(format);
}

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

bool SpriteCopyCache::Key::operator==(const Key& o) const {
    return texture == o.texture && SameBits(src, o.src) && width == o.width && height == o.height &&
           SameBits(angle, o.angle) && SameBits(centre, o.centre) && flip == o.flip &&
           SameBits(mod, o.mod);
}

size_t SpriteCopyCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.texture);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    Uint32 mod = 0;
    std::memcpy(&mod, &k.mod, sizeof mod);
    for (int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.width, k.height, int(k.flip), int(mod)})
        mix(size_t(v));
    mix(std::hash<double>()(k.angle));
    mix(std::hash<float>()(k.centre.x));
    mix(std::hash<float>()(k.centre.y));
    return h;
}

SpriteCopyCache::~SpriteCopyCache() {
    for (auto& [key, turned] : turned_)
        if (turned.texture) SDL_DestroyTexture(turned.texture);
}

void SpriteCopyCache::Copy(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst, double angle,
                           SDL_FPoint centre, SDL_RendererFlip flip, SDL_Color mod,
                           SDL_BlendMode blend) {
    // SDL works with the copy's corner and size cut to whole pixels.
    // Unturned, the centre changes nothing (it moves with the camera for tiles).
    Key key{texture, src, int(dst.w), int(dst.h), angle, angle == 0 ? SDL_FPoint{} : centre,
            flip,    mod};
    auto [it, added] = turned_.try_emplace(key);
    Turned& turned = it->second;
    // Turned textures without alpha take another path in SDL; they are drawn as they come.
    if (!added && !turned.texture && HasAlpha(texture)) Make(key, turned);
    turned.lastUsed = frame_;
    if (!turned.texture) {
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(texture, mod.a);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, &centre, flip);
        return;
    }
    const int x = int(dst.x) + turned.box.x, y = int(dst.y) + turned.box.y;
    for (const Band& band : turned.bands) {
        if (band.rows == Rows::Clear) continue;
        const bool copy = blend == SDL_BLENDMODE_NONE || band.rows == Rows::Opaque;
        SDL_SetTextureBlendMode(turned.texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Rect part{0, band.y, turned.box.w, band.h};
        const SDL_Rect at{x, y + band.y, turned.box.w, band.h};
        SDL_RenderCopy(renderer_, turned.texture, &part, &at);
    }
}

std::vector<SpriteCopyCache::Band> SpriteCopyCache::ReadBands(int width, int height) {
    std::vector<Uint32> pixels(size_t(width) * size_t(height));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             width * 4) != 0)
        return {{0, height, Rows::Mixed}};
    std::vector<Band> bands;
    for (int y = 0; y < height; ++y) {
        const Uint32* row = &pixels[size_t(y) * size_t(width)];
        bool clear = true, opaque = true;
        for (int x = 0; x < width && (clear || opaque); ++x) {
            const Uint32 alpha = row[x] >> 24;
            clear = clear && alpha == 0;
            opaque = opaque && alpha == 0xFF;
        }
        const Rows rows = clear ? Rows::Clear : opaque ? Rows::Opaque : Rows::Mixed;
        if (!bands.empty() && bands.back().rows == rows)
            ++bands.back().h;
        else
            bands.push_back({y, 1, rows});
    }
    return bands;
}

void SpriteCopyCache::Make(const Key& key, Turned& turned) {
    SDL_Rect box = TurnedBox(key.width, key.height, key.angle, key.centre);
    if (box.w <= 0 || box.h <= 0) return;
    // SDL turns into ARGB8888; a target of that format holds its pixels unchanged.
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, box.w, box.h);
    if (!made) return;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);

    SDL_SetRenderTarget(renderer_, made);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Without blending onto a clear target, SDL leaves its turned pixels as they are.
    SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(key.texture, key.mod.r, key.mod.g, key.mod.b);
    SDL_SetTextureAlphaMod(key.texture, key.mod.a);
    SDL_FRect at{float(-box.x), float(-box.y), float(key.width), float(key.height)};
    SDL_RenderCopyExF(renderer_, key.texture, &key.src, &at, key.angle, &key.centre, key.flip);
    turned.bands = ReadBands(box.w, box.h);

    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    turned.texture = made;
    turned.box = box;
}

void SpriteCopyCache::EndFrame() {
    std::erase_if(turned_, [&](auto& entry) {
        const Turned& t = entry.second;
        // A copy drawn once waits one frame to be drawn again; a made one lasts longer.
        if (frame_ - t.lastUsed <= (t.texture ? kKeepFrames : 0)) return false;
        if (t.texture) SDL_DestroyTexture(t.texture);
        return true;
    });
    ++frame_;
}

void SpriteCopyCache::Forget(SDL_Texture* texture) {
    std::erase_if(turned_, [&](auto& entry) {
        if (entry.first.texture != texture) return false;
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace vh
