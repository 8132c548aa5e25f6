#include "engine/render/sprite_copy_cache.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace vh {
namespace {

constexpr unsigned long long kKeepCopyFrames = 60;
// A copy is made once it has held this many frames: sizes in a zoom or a popup's opening
// hold one or two, and a large copy costs more to make than to stretch. A turned one not
// made goes through SDL's own turning, dearer than a stretch.
constexpr int kMakeAfterFrames = 3, kMakeTurnedAfterFrames = 2;
// Textures of copies no longer drawn are kept for new copies, up to four screens' worth:
// a large new texture costs more in page faults than the copy made in it. One is taken for
// a copy up to twice smaller; new ones have a sixteenth more room each way.
constexpr long long kSparePixels = 4LL * 1280 * 720, kSpareAreaAtMost = 2;
constexpr int kRoomToGrow = 16;
constexpr long long kMakePixelsPerFrame = 1280LL * 720;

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

// Pixels stretched at a time: well within the cache.
constexpr int kStretchBandPixels = 16 * 1024;

// A pixel tinted as SDL's unblended copy tints it (alpha kept).
Uint32 TintPixel(Uint32 pixel, SDL_Color mod) {
    const Uint32 r = (pixel >> 16 & 0xFF) * mod.r / 255, g = (pixel >> 8 & 0xFF) * mod.g / 255,
                 b = (pixel & 0xFF) * mod.b / 255;
    return (pixel & 0xFF000000u) | r << 16 | g << 8 | b;
}

SDL_Rect OutputBounds(SDL_Renderer* renderer) {
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
        SDL_QueryTexture(target, nullptr, nullptr, &bounds.w, &bounds.h);
    else
        SDL_GetRendererOutputSize(renderer, &bounds.w, &bounds.h);
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        if (!SDL_IntersectRect(&bounds, &clip, &bounds)) bounds = {0, 0, 0, 0};
    }
    return bounds;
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
    for (const Spare& spare : spares_) SDL_DestroyTexture(spare.texture);
    for (auto& kept : kept_) SDL_FreeSurface(kept.second);
    if (stretched_) SDL_DestroyTexture(stretched_);
}

void SpriteCopyCache::Copy(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst, double angle,
                           SDL_FPoint centre, SDL_RendererFlip flip, SDL_Color mod,
                           SDL_BlendMode blend) {
    // SDL works with the copy's corner and size cut to whole pixels.
    // Unturned, the centre changes nothing (it moves with the camera for tiles).
    Key key{texture, src, int(dst.w), int(dst.h), angle, angle == 0 ? SDL_FPoint{} : centre,
            flip,    mod};
    Turned& turned = turned_[key];
    if (turned.lastUsed != frame_) ++turned.frames;
    turned.lastUsed = frame_;
    // Turned textures without alpha take another path in SDL; they are drawn as they come.
    const int makeAfter = angle == 0 ? kMakeAfterFrames : kMakeTurnedAfterFrames;
    // Past a screen's worth of copies made in a frame, the rest wait for the next ones.
    const bool affordable =
        madePixels_ == 0 || madePixels_ + (long long)key.width * key.height <= kMakePixelsPerFrame;
    if (turned.frames >= makeAfter && !turned.texture && affordable && HasAlpha(texture))
        Make(key, turned);
    if (!turned.texture && angle == 0) {
        Stretch(texture, src, {int(dst.x), int(dst.y), int(dst.w), int(dst.h)}, flip, mod, blend);
        return;
    }
    if (!turned.texture) {
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(texture, mod.a);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, &centre, flip);
        return;
    }
    // The sprite's pixels stay read while a copy of it shows: the next zoom stretches them.
    if (auto part = parts_.find({texture, src}); part != parts_.end())
        part->second.lastUsed = frame_;
    CopyBands(turned.texture, turned.bands, int(dst.x) + turned.box.x, int(dst.y) + turned.box.y,
              {0, 0, turned.box.w, turned.box.h}, blend);
}

void SpriteCopyCache::Stretch(SDL_Texture* texture, SDL_Rect src, SDL_Rect dst,
                              SDL_RendererFlip flip, SDL_Color mod, SDL_BlendMode blend) {
    const SDL_Rect bounds = OutputBounds(renderer_);
    SDL_Rect shown;
    if (src.w <= 0 || src.h <= 0 || !SDL_IntersectRect(&dst, &bounds, &shown)) return;
    const PartPixels& part = PixelsOf({texture, src});
    if (!part.first || !GrowStretched(shown.w, shown.h)) {
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(texture, mod.a);
        SDL_RenderCopyEx(renderer_, texture, &src, &dst, 0, nullptr, flip);
        return;
    }
    // SDL's nearest stretch of the whole copy: steps of 16.16 fixed point starting half a
    // step in; a flip mirrors the stretched picture. Only the part that shows is worked out.
    const Uint64 stepX = (Uint64(src.w) << 16) / Uint64(dst.w);
    const Uint64 stepY = (Uint64(src.h) << 16) / Uint64(dst.h);
    columns_.resize(size_t(shown.w));
    for (int c = 0; c < shown.w; ++c) {
        int x = shown.x + c - dst.x;
        if (flip & SDL_FLIP_HORIZONTAL) x = dst.w - 1 - x;
        columns_[size_t(c)] = int((stepX / 2 + Uint64(x) * stepX) >> 16);
    }
    const bool tinted = mod.r != 255 || mod.g != 255 || mod.b != 255;
    const bool faded = mod.a != 255;
    std::vector<Rows> rows(size_t(shown.h), Rows::Mixed);
    const int bandRows = std::max(1, kStretchBandPixels / shown.w);
    if (pixels_.size() < size_t(bandRows) * size_t(shown.w))
        pixels_.resize(size_t(bandRows) * size_t(shown.w));
    for (int top = 0; top < shown.h; top += bandRows) {
        const int h = std::min(bandRows, shown.h - top);
        for (int r = 0; r < h; ++r) {
            int y = shown.y + top + r - dst.y;
            if (flip & SDL_FLIP_VERTICAL) y = dst.h - 1 - y;
            const size_t sourceRow = size_t((stepY / 2 + Uint64(y) * stepY) >> 16);
            const Uint32* from = part.first + sourceRow * size_t(part.pitch);
            Uint32* to = &pixels_[size_t(r) * size_t(shown.w)];
            for (int c = 0; c < shown.w; ++c) to[c] = from[columns_[size_t(c)]];
            if (tinted)
                for (int c = 0; c < shown.w; ++c) to[c] = TintPixel(to[c], mod);
            const Rows row = part.rows[sourceRow];
            rows[size_t(top + r)] = faded && row == Rows::Opaque ? Rows::Mixed : row;
        }
        const SDL_Rect band{0, top, shown.w, h};
        SDL_UpdateTexture(stretched_, &band, pixels_.data(), shown.w * 4);
    }
    SDL_SetTextureAlphaMod(stretched_, mod.a);
    CopyBands(stretched_, Bands(rows), shown.x, shown.y, {0, 0, shown.w, shown.h}, blend);
}

std::vector<SpriteCopyCache::Rows> SpriteCopyCache::ReadRows(int width, int height) {
    if (pixels_.size() < size_t(width) * size_t(height))
        pixels_.resize(size_t(width) * size_t(height));
    const SDL_Rect area{0, 0, width, height};
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, pixels_.data(),
                             width * 4) != 0)
        return std::vector<Rows>(size_t(height), Rows::Mixed);
    return RowsIn(pixels_.data(), width, height, width);
}

std::vector<SpriteCopyCache::Rows> SpriteCopyCache::RowsIn(const Uint32* pixels, int width,
                                                           int height, int pitch) {
    std::vector<Rows> rows(size_t(height), Rows::Mixed);
    for (int y = 0; y < height; ++y) {
        const Uint32* row = &pixels[size_t(y) * size_t(pitch)];
        bool clear = true, opaque = true;
        for (int x = 0; x < width && (clear || opaque); ++x) {
            const Uint32 alpha = row[x] >> 24;
            clear = clear && alpha == 0;
            opaque = opaque && alpha == 0xFF;
        }
        rows[size_t(y)] = clear ? Rows::Clear : opaque ? Rows::Opaque : Rows::Mixed;
    }
    return rows;
}

std::vector<SpriteCopyCache::Band> SpriteCopyCache::Bands(const std::vector<Rows>& rows) {
    std::vector<Band> bands;
    for (size_t y = 0; y < rows.size(); ++y) {
        if (!bands.empty() && bands.back().rows == rows[y])
            ++bands.back().h;
        else
            bands.push_back({int(y), 1, rows[y]});
    }
    return bands;
}

std::vector<SpriteCopyCache::Band> SpriteCopyCache::ReadBands(int width, int height) {
    return Bands(ReadRows(width, height));
}

bool SpriteCopyCache::Part::operator==(const Part& o) const {
    return texture == o.texture && SameBits(src, o.src);
}

size_t SpriteCopyCache::PartHash::operator()(const Part& p) const {
    size_t h = std::hash<const void*>()(p.texture);
    for (int v : {p.src.x, p.src.y, p.src.w, p.src.h})
        h ^= size_t(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

const SpriteCopyCache::PartPixels& SpriteCopyCache::PixelsOf(const Part& part) {
    auto [it, added] = parts_.try_emplace(part);
    PartPixels& read = it->second;
    read.lastUsed = frame_;
    if (!added) return read;
    read.rows.assign(size_t(std::max(part.src.h, 0)), Rows::Mixed);
    if (part.src.w <= 0 || part.src.h <= 0) return read;
    // A sprite whose pixels were handed over at loading needs no reading back.
    if (auto kept = kept_.find(part.texture); kept != kept_.end()) {
        SDL_Surface* s = kept->second;
        SDL_Rect whole{0, 0, s->w, s->h}, inside;
        if (!SDL_IntersectRect(&whole, &part.src, &inside) || !SDL_RectEquals(&inside, &part.src))
            return read;
        read.pitch = s->pitch / 4;
        read.first = static_cast<const Uint32*>(s->pixels) +
                     size_t(part.src.y) * size_t(read.pitch) + size_t(part.src.x);
        read.rows = RowsIn(read.first, part.src.w, part.src.h, read.pitch);
        return read;
    }
    if (!GrowStretched(1, 1)) return read;
    read.pixels.resize(size_t(part.src.w) * size_t(part.src.h));
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_SetRenderTarget(renderer_, stretched_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(part.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(part.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(part.texture, 255);
    // Read through the stretch's picture, a piece of it at a time.
    for (int y = 0; y < part.src.h && !read.pixels.empty(); y += stretchedHeight_) {
        const int h = std::min(stretchedHeight_, part.src.h - y);
        for (int x = 0; x < part.src.w; x += stretchedWidth_) {
            const int w = std::min(stretchedWidth_, part.src.w - x);
            const SDL_Rect piece{part.src.x + x, part.src.y + y, w, h};
            const SDL_Rect at{0, 0, w, h};
            SDL_RenderCopy(renderer_, part.texture, &piece, &at);
            if (SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_ARGB8888,
                                     &read.pixels[size_t(y) * size_t(part.src.w) + size_t(x)],
                                     part.src.w * 4) != 0) {
                read.pixels.clear();
                break;
            }
        }
    }
    if (!read.pixels.empty()) {
        read.first = read.pixels.data();
        read.pitch = part.src.w;
        read.rows = RowsIn(read.first, part.src.w, part.src.h, read.pitch);
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    return read;
}

bool SpriteCopyCache::GrowStretched(int width, int height) {
    if (stretched_ && width <= stretchedWidth_ && height <= stretchedHeight_) return true;
    const SDL_Rect bounds = OutputBounds(renderer_);
    if (stretched_) SDL_DestroyTexture(stretched_);
    stretchedWidth_ = std::max({width, stretchedWidth_, bounds.x + bounds.w});
    stretchedHeight_ = std::max({height, stretchedHeight_, bounds.y + bounds.h});
    stretched_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   stretchedWidth_, stretchedHeight_);
    if (!stretched_) stretchedWidth_ = stretchedHeight_ = 0;
    return stretched_ != nullptr;
}

SDL_Texture* SpriteCopyCache::Take(int width, int height) {
    auto best = spares_.end();
    for (auto it = spares_.begin(); it != spares_.end(); ++it) {
        const long long area = (long long)it->width * it->height;
        if (it->width < width || it->height < height || area > kSpareAreaAtMost * width * height)
            continue;
        if (best == spares_.end() || area < (long long)best->width * best->height) best = it;
    }
    if (best != spares_.end()) {
        SDL_Texture* texture = best->texture;
        spares_.erase(best);
        return texture;
    }
    return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                             width + width / kRoomToGrow, height + height / kRoomToGrow);
}

void SpriteCopyCache::Give(SDL_Texture* texture) {
    Spare spare{texture, 0, 0, frame_};
    SDL_QueryTexture(texture, nullptr, nullptr, &spare.width, &spare.height);
    spares_.push_back(spare);
    long long pixels = 0;
    for (const Spare& s : spares_) pixels += (long long)s.width * s.height;
    while (pixels > kSparePixels && !spares_.empty()) {
        pixels -= (long long)spares_.front().width * spares_.front().height;
        SDL_DestroyTexture(spares_.front().texture);
        spares_.erase(spares_.begin());
    }
}

void SpriteCopyCache::DropOtherSizes(const Key& key) {
    std::erase_if(turned_, [&](auto& entry) {
        const Key& k = entry.first;
        const Turned& t = entry.second;
        if (!t.texture || t.lastUsed == frame_ || (k.width == key.width && k.height == key.height))
            return false;
        Key sameSize = k;
        sameSize.width = key.width;
        sameSize.height = key.height;
        if (!(sameSize == key)) return false;
        Give(t.texture);
        return true;
    });
}

std::vector<SpriteCopyCache::Band> SpriteCopyCache::ScaledBands(const std::vector<Rows>& rows,
                                                                int first, int count, int height,
                                                                bool faded, bool upsideDown) {
    if (count <= 0 || height <= 0 || first < 0 || first + count > int(rows.size()))
        return {{0, std::max(height, 0), Rows::Mixed}};
    // Rows that are not clear, and not opaque, before each source row: a copy's row is
    // alike only when every source row it may be stretched from is (one more either side
    // of its span, whatever SDL's rounding).
    std::vector<int> notClear(size_t(count) + 1), notOpaque(size_t(count) + 1);
    for (int y = 0; y < count; ++y) {
        const Rows row = rows[size_t(first + y)];
        notClear[size_t(y) + 1] = notClear[size_t(y)] + (row != Rows::Clear);
        notOpaque[size_t(y) + 1] = notOpaque[size_t(y)] + (row != Rows::Opaque);
    }
    std::vector<Rows> copyRows(size_t(height), Rows::Mixed);
    for (int y = 0; y < height; ++y) {
        const long long from = std::max(0LL, (long long)y * count / height - 1);
        const long long to = std::min<long long>(count, ((long long)y + 1) * count / height + 2);
        Rows& row = copyRows[size_t(upsideDown ? height - 1 - y : y)];
        if (notClear[size_t(to)] == notClear[size_t(from)])
            row = Rows::Clear;
        else if (!faded && notOpaque[size_t(to)] == notOpaque[size_t(from)])
            row = Rows::Opaque;
    }
    return Bands(copyRows);
}

void SpriteCopyCache::CopyBands(SDL_Texture* made, const std::vector<Band>& bands, int x, int y,
                                SDL_Rect shown, SDL_BlendMode blend) {
    for (const Band& band : bands) {
        const int top = std::max(band.y, shown.y);
        const int bottom = std::min(band.y + band.h, shown.y + shown.h);
        if (band.rows == Rows::Clear || top >= bottom) continue;
        const bool copy = blend == SDL_BLENDMODE_NONE || band.rows == Rows::Opaque;
        SDL_SetTextureBlendMode(made, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_Rect part{shown.x, top, shown.w, bottom - top};
        const SDL_Rect at{x, y + top - shown.y, shown.w, bottom - top};
        SDL_RenderCopy(renderer_, made, &part, &at);
    }
}

void SpriteCopyCache::Make(const Key& key, Turned& turned) {
    SDL_Rect box = TurnedBox(key.width, key.height, key.angle, key.centre);
    if (box.w <= 0 || box.h <= 0) return;
    // SDL turns into ARGB8888; a target of that format holds its pixels unchanged.
    DropOtherSizes(key);
    SDL_Texture* made = Take(box.w, box.h);
    if (!made) return;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);

    SDL_SetRenderTarget(renderer_, made);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // An unturned copy covers every pixel of the made one.
    const bool turnedCopy = key.angle != 0;
    if (turnedCopy) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
    }
    // Without blending onto a clear target, SDL leaves its turned pixels as they are.
    SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(key.texture, key.mod.r, key.mod.g, key.mod.b);
    SDL_SetTextureAlphaMod(key.texture, key.mod.a);
    SDL_FRect at{float(-box.x), float(-box.y), float(key.width), float(key.height)};
    SDL_RenderCopyExF(renderer_, key.texture, &key.src, &at, key.angle, &key.centre, key.flip);
    turned.bands = turnedCopy
                       ? ReadBands(box.w, box.h)
                       : ScaledBands(PixelsOf({key.texture, key.src}).rows, 0, key.src.h, box.h,
                                     key.mod.a != 255, (key.flip & SDL_FLIP_VERTICAL) != 0);

    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    turned.texture = made;
    turned.box = box;
    madePixels_ += (long long)box.w * box.h;
}

void SpriteCopyCache::EndFrame() {
    std::erase_if(turned_, [&](auto& entry) {
        const Turned& t = entry.second;
        // A copy drawn once waits one frame to be drawn again; a made one lasts longer.
        if (frame_ - t.lastUsed <= (t.texture ? kKeepCopyFrames : 0)) return false;
        if (t.texture) Give(t.texture);
        return true;
    });
    std::erase_if(parts_,
                  [&](auto& entry) { return frame_ - entry.second.lastUsed > kKeepCopyFrames; });
    std::erase_if(spares_, [&](const Spare& spare) {
        if (frame_ - spare.since <= kKeepCopyFrames) return false;
        SDL_DestroyTexture(spare.texture);
        return true;
    });
    madePixels_ = 0;
    ++frame_;
}

void SpriteCopyCache::KeepPixels(SDL_Texture* texture, SDL_Surface* pixels) {
    if (pixels->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(pixels)) {
        SDL_FreeSurface(pixels);
        return;
    }
    if (auto& kept = kept_[texture]; kept != pixels) {
        if (kept) SDL_FreeSurface(kept);
        kept = pixels;
    }
}

void SpriteCopyCache::Forget(SDL_Texture* texture) {
    if (auto kept = kept_.find(texture); kept != kept_.end()) {
        SDL_FreeSurface(kept->second);
        kept_.erase(kept);
    }
    std::erase_if(parts_, [&](auto& entry) { return entry.first.texture == texture; });
    std::erase_if(turned_, [&](auto& entry) {
        if (entry.first.texture != texture) return false;
        if (entry.second.texture) Give(entry.second.texture);
        return true;
    });
}

}  // namespace vh
