#include "engine/render/sprite_copy_cache.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

#include "engine/render/band_copy.hpp"
#include "engine/render/output_bounds.hpp"

namespace vh {
namespace {

constexpr unsigned long long kKeepCopyFrames = 60;
// A copy is made once it has held this many frames: sizes in a zoom or a popup's opening
// hold one or two, and a large copy costs more to make than to stretch. A turned one not
// made goes through SDL's own turning, dearer than a stretch.
constexpr int kMakeAfterFrames = 3, kMakeTurnedAfterFrames = 2;
constexpr long long kMakePixelsPerFrame = 1280LL * 720;
// A copy larger than the output is made only where it shows, and this fraction of the
// output's size beyond each side: making all of one costs more than a frame, and the zoom
// after a throw creeps through sizes that each hold a few frames.
constexpr int kWindowMargin = 8;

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

bool Contains(SDL_Rect outer, SDL_Rect inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

bool SpriteCopyCache::Key::operator==(const Key& o) const {
    return texture == o.texture && SameBits(src, o.src) && width == o.width && height == o.height &&
           SameBits(angle, o.angle) && SameBits(centre, o.centre) && flip == o.flip &&
           SameBits(mod, o.mod) && SameBits(from, o.from);
}

size_t SpriteCopyCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.texture);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    Uint32 mod = 0;
    std::memcpy(&mod, &k.mod, sizeof mod);
    for (int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.width, k.height, int(k.flip), int(mod),
                  k.from.x, k.from.y, k.from.w, k.from.h})
        mix(size_t(v));
    mix(std::hash<double>()(k.angle));
    mix(std::hash<float>()(k.centre.x));
    mix(std::hash<float>()(k.centre.y));
    return h;
}

template <class Drop>
void SpriteCopyCache::DropCopies(Drop&& drop) {
    for (auto it = copies_.begin(); it != copies_.end();)
        it = drop(*it) ? copies_.erase(it) : std::next(it);
}

SpriteCopyCache::SpriteCopyCache(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(renderer), stretch_(renderer, sprites_), textures_(renderer) {}

SpriteCopyCache::~SpriteCopyCache() {
    for (auto& [key, turned] : copies_)
        if (turned.texture) SDL_DestroyTexture(turned.texture);
}

void SpriteCopyCache::Copy(SDL_Texture* texture, SDL_Rect src, SDL_FRect dst, double angle,
                           SDL_FPoint centre, SDL_RendererFlip flip, SDL_Color mod,
                           SDL_BlendMode blend) {
    // SDL works with the copy's corner and size cut to whole pixels.
    if (angle == 0)
        return CopyUnturned(texture, src, {int(dst.x), int(dst.y), int(dst.w), int(dst.h)}, flip,
                            mod, blend);
    Entry& turned = Held({texture, src, int(dst.w), int(dst.h), angle, centre, flip, mod, {}});
    // Turned ones not made go through SDL's own turning.
    if (!turned.texture) {
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(texture, mod.a);
        SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, &centre, flip);
        return;
    }
    CopyBands(renderer_, turned.texture, turned.bands, int(dst.x) + turned.box.x,
              int(dst.y) + turned.box.y, {0, 0, turned.box.w, turned.box.h}, blend);
}

void SpriteCopyCache::CopyUnturned(SDL_Texture* texture, SDL_Rect src, SDL_Rect dst,
                                   SDL_RendererFlip flip, SDL_Color mod, SDL_BlendMode blend) {
    SDL_Rect from{0, 0, src.w, src.h};
    BlendRounding rounding = stretch_.RoundingOf(dst, flip, mod);
    // A copy the clip cuts is sampled as SDL samples the part within the clip: one that
    // stays where it is keeps its copy, one that scrolls is stretched anew each frame.
    if (stretch_.CutByClip(dst, flip)) {
        if (!stretch_.Cut(src, from, dst))
            return stretch_.BySdl(texture, src, dst, flip, mod, blend);
        rounding = BlendRounding::Scaled;
    }
    if (from.w <= 0 || from.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    // The centre changes nothing (it moves with the camera for tiles).
    const Key key{texture, src, dst.w, dst.h, 0, {}, flip, mod, from};
    Entry& copy = Held(key);
    // The part that shows, in the copy's own pixels.
    SDL_Rect shown;
    const SDL_Rect bounds = OutputBounds(renderer_);
    if (!SDL_IntersectRect(&dst, &bounds, &shown)) return;
    shown.x -= dst.x;
    shown.y -= dst.y;
    // What showed this frame and the last: a copy drawn in several places (tiles) is made
    // where it shows in all of them.
    if (copy.seenIn != frame_) copy.seenBefore = std::exchange(copy.seen, shown);
    SDL_UnionRect(&copy.seen, &shown, &copy.seen);
    copy.seenIn = frame_;
    auto covered = [&] { return !copy.pixels.Empty() && Contains(copy.box, shown); };
    if (!covered() && copy.frames >= kMakeAfterFrames && copy.madeIn != frame_) {
        SDL_Rect wanted = copy.seen;
        if (!SDL_RectEmpty(&copy.seenBefore)) SDL_UnionRect(&wanted, &copy.seenBefore, &wanted);
        const SDL_Rect window = WindowOf(key, wanted);
        if (Affordable((long long)window.w * window.h)) MakeUnturned(key, copy, window);
    }
    if (!covered()) return stretch_.Draw(texture, src, from, dst, flip, mod, blend, rounding);
    // The sprite's pixels stay read while a copy of it shows: the next zoom stretches them.
    sprites_.Touch({texture, src});
    stretch_.Paint([&copy](int r) -> const Uint32* { return copy.pixels.Row(r); }, copy.bands,
                   {dst.x + copy.box.x, dst.y + copy.box.y, copy.box.w, copy.box.h}, blend,
                   rounding);
}

SDL_Rect SpriteCopyCache::WindowOf(const Key& key, SDL_Rect shown) const {
    const SDL_Rect whole{0, 0, key.width, key.height}, area = OutputArea(renderer_);
    if (key.width <= area.w && key.height <= area.h) return whole;
    // Larger than the output: the part that shows and a margin for the camera to move in.
    const int marginX = area.w / kWindowMargin, marginY = area.h / kWindowMargin;
    SDL_Rect window{shown.x - marginX, shown.y - marginY, shown.w + 2 * marginX,
                    shown.h + 2 * marginY};
    SDL_IntersectRect(&window, &whole, &window);
    return window;
}

bool SpriteCopyCache::Affordable(long long pixels) const {
    // Past a screen's worth of copies made in a frame, the rest wait for the next ones.
    return madePixels_ == 0 || madePixels_ + pixels <= kMakePixelsPerFrame;
}

SpriteCopyCache::Entry& SpriteCopyCache::Held(const Key& key) {
    Entry& copy = copies_[key];
    if (copy.lastUsed != frame_) ++copy.frames;
    copy.lastUsed = frame_;
    // Turned textures without alpha take another path in SDL; they are drawn as they come.
    if (key.angle != 0 && !copy.texture && copy.frames >= kMakeTurnedAfterFrames &&
        Affordable((long long)key.width * key.height) && HasAlpha(key.texture))
        Make(key, copy);
    return copy;
}

void SpriteCopyCache::DropOtherSizes(const Key& key) {
    DropCopies([&](std::pair<const Key, Entry>& entry) {
        const Key& k = entry.first;
        const Entry& t = entry.second;
        if ((!t.texture && t.pixels.Empty()) || t.lastUsed == frame_ ||
            (k.width == key.width && k.height == key.height))
            return false;
        Key sameSize = k;
        sameSize.width = key.width;
        sameSize.height = key.height;
        if (!(sameSize == key)) return false;
        GiveBack(entry.second);
        return true;
    });
}

void SpriteCopyCache::Make(const Key& key, Entry& turned) {
    SDL_Rect box = TurnedBox(key.width, key.height, key.angle, key.centre);
    if (box.w <= 0 || box.h <= 0) return;
    // SDL turns into ARGB8888; a target of that format holds its pixels unchanged.
    DropOtherSizes(key);
    SDL_Texture* made = textures_.Take(box.w, box.h);
    if (!made) return;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    Uint8 r, g, b, a;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);

    SDL_SetRenderTarget(renderer_, made);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Without blending onto a clear target, SDL leaves its turned pixels as they are.
    SDL_SetTextureBlendMode(key.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(key.texture, key.mod.r, key.mod.g, key.mod.b);
    SDL_SetTextureAlphaMod(key.texture, key.mod.a);
    SDL_FRect at{float(-box.x), float(-box.y), float(key.width), float(key.height)};
    SDL_RenderCopyExF(renderer_, key.texture, &key.src, &at, key.angle, &key.centre, key.flip);
    turned.bands = BandsOf(ReadRows(renderer_, box.w, box.h, readBack_));

    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    turned.texture = made;
    turned.box = box;
    madePixels_ += (long long)box.w * box.h;
}

void SpriteCopyCache::MakeUnturned(const Key& key, Entry& copy, SDL_Rect window) {
    const PartPixels::Pixels& part = stretch_.PixelsOf({key.texture, key.src});
    if (!part.first || window.w <= 0 || window.h <= 0) return;
    DropOtherSizes(key);
    // A window moved off keeps its memory for the next.
    if (!copy.pixels.Empty()) memory_.Give(copy.pixels);
    CopyMemory::Made made = memory_.Take(window.w, window.h);
    if (made.Empty()) return;
    std::vector<RowAlpha> rows(size_t(window.h));
    stretch_.Sample(
        part, key.from, {key.width, key.height}, key.flip, key.mod, window,
        [&made](int r) { return made.Row(r); }, rows.data());
    copy.bands = BandsOf(rows);
    copy.pixels = std::move(made);
    copy.box = window;
    copy.madeIn = frame_;
    madePixels_ += (long long)window.w * window.h;
}

void SpriteCopyCache::GiveBack(Entry& copy) {
    if (copy.texture) textures_.Give(std::exchange(copy.texture, nullptr));
    if (!copy.pixels.Empty()) memory_.Give(copy.pixels);
}

void SpriteCopyCache::EndFrame() {
    DropCopies([&](std::pair<const Key, Entry>& entry) {
        const Entry& t = entry.second;
        // A copy drawn once waits one frame to be drawn again; a made one lasts longer.
        const bool made = t.texture || !t.pixels.Empty();
        if (frame_ - t.lastUsed <= (made ? kKeepCopyFrames : 0)) return false;
        GiveBack(entry.second);
        return true;
    });
    sprites_.EndFrame();
    textures_.EndFrame();
    memory_.EndFrame();
    madePixels_ = 0;
    ++frame_;
}

void SpriteCopyCache::KeepPixels(SDL_Texture* texture, SDL_Surface* pixels) {
    sprites_.Keep(texture, pixels);
}

void SpriteCopyCache::Forget(SDL_Texture* texture) {
    sprites_.Forget(texture);
    DropCopies([&](std::pair<const Key, Entry>& entry) {
        if (entry.first.texture != texture) return false;
        GiveBack(entry.second);
        return true;
    });
}

}  // namespace vh
