#include "engine/render/sprite_copy_cache.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/engine/render/offscreen_target.hpp"

namespace vh {
namespace {

constexpr int kSize = 160;

Uint32* Row(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}

// A patterned background, so that blending shows.
void Clear(test::OffscreenTarget& picture) {
    SDL_RenderFlush(picture.renderer());
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            Row(picture.surface(), y)[x] =
                0xFF000000u | Uint32(x * 1.5) << 16 | Uint32(y * 1.5) << 8 | 0x40u;
}

std::vector<Uint32> Pixels(test::OffscreenTarget& picture) {
    SDL_RenderFlush(picture.renderer());
    std::vector<Uint32> out;
    for (int y = 0; y < kSize; ++y)
        out.insert(out.end(), Row(picture.surface(), y), Row(picture.surface(), y) + kSize);
    return out;
}

// The largest difference of one channel between two pictures.
int LargestDifference(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int largest = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        for (int shift : {0, 8, 16, 24})
            largest =
                std::max(largest, std::abs(int(a[i] >> shift & 0xFF) - int(b[i] >> shift & 0xFF)));
    return largest;
}

// A sprite with soft edges: every colour and alpha changes across it.
SDL_Surface* SoftEdgedPixels(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 alpha = (x == 0 || y == 0) ? 0 : Uint32(255 * (x + y) / (w + h));
            Row(s, y)[x] =
                alpha << 24 | Uint32(255 * x / w) << 16 | Uint32(255 * y / h) << 8 | 0x80u;
        }
    return s;
}

SDL_Texture* Sprite(SDL_Renderer* renderer, int w, int h) {
    SDL_Surface* s = SoftEdgedPixels(w, h);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

// Turned copies come out the same. Tinted or faded ones are tinted as they are made, and
// unturned ones blend through SDL's unscaled blitter: both round a little differently.
// Every frame is checked: the first frames of an unturned size are stretched (only what
// shows, where it reaches past the output), later ones drawn from the made copy.
TEST(SpriteCopyCache, ACachedCopyGivesTheSamePixelsAsSdlsOwnCopy) {
    struct Case {
        double angle;
        SDL_Rect src;
        SDL_FRect dst;
        SDL_FPoint centre;
        SDL_RendererFlip flip;
        SDL_Color mod;
    };
    const SDL_Color plain{255, 255, 255, 255};
    const Case cases[] = {
        {30, {0, 0, 40, 24}, {50.3f, 60.7f, 40, 24}, {20, 12}, SDL_FLIP_NONE, plain},
        {-73.5, {0, 0, 40, 24}, {40, 50, 81.6f, 30.2f}, {10.5f, 25}, SDL_FLIP_NONE, plain},
        {90, {5, 3, 30, 18}, {60, 60, 45, 27}, {22.5f, 13.5f}, SDL_FLIP_HORIZONTAL, plain},
        {180, {0, 0, 40, 24}, {30, 30, 40, 24}, {0, 24}, SDL_FLIP_VERTICAL, plain},
        {-270, {0, 0, 40, 24}, {70, 20, 33, 61}, {16.5f, 30.5f}, SDL_FLIP_NONE, plain},
        {212.25,
         {2, 2, 36, 20},
         {-10.9f, 120.4f, 70, 44},
         {35, 22},
         SDL_FLIP_NONE,
         {200, 120, 90, 160}},
        {7, {0, 0, 40, 24}, {100, 100, 200, 120}, {100, 60}, SDL_FLIP_NONE, {255, 255, 255, 90}},
        // A quarter turn where SDL's trigonometry alone would give the wrong box.
        {90, {20, 4, 1, 16}, {80, 80, 1, 16}, {0.5f, 8}, SDL_FLIP_NONE, plain},
        // Unturned, scaled up and down.
        {0, {0, 0, 40, 24}, {20, 30, 80, 48}, {40, 24}, SDL_FLIP_NONE, plain},
        {0, {0, 0, 40, 24}, {20, 30, 30, 17}, {15, 8.5f}, SDL_FLIP_HORIZONTAL, plain},
        {0, {0, 0, 40, 24}, {20, 30, 80, 48}, {40, 24}, SDL_FLIP_NONE, {255, 255, 255, 90}},
        // Unturned, reaching past the output on every side, flipped, tinted.
        {0, {0, 0, 40, 24}, {-37, -21, 260, 230}, {0, 0}, SDL_FLIP_NONE, plain},
        {0, {3, 2, 34, 20}, {-50, 100, 300, 97}, {0, 0}, SDL_FLIP_VERTICAL, plain},
        {0, {0, 0, 40, 24}, {90, -13, 123, 61}, {0, 0}, SDL_FLIP_HORIZONTAL, {180, 255, 90, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle));
        test::OffscreenTarget direct(kSize, kSize, SDL_PIXELFORMAT_ARGB8888);
        test::OffscreenTarget cached(kSize, kSize, SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* a = Sprite(direct.renderer(), 40, 24);
        SDL_Texture* b = Sprite(cached.renderer(), 40, 24);
        Clear(direct);
        SDL_SetTextureBlendMode(a, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(a, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(a, c.mod.a);
        SDL_RenderCopyExF(direct.renderer(), a, &c.src, &c.dst, c.angle, &c.centre, c.flip);
        // Stretches work from the sprite's pixels read back from SDL, or handed over.
        for (bool handedOver : {false, true}) {
            SCOPED_TRACE(handedOver ? "pixels handed over" : "pixels read back");
            SpriteCopyCache cache(cached.renderer());
            if (handedOver) cache.KeepPixels(b, SoftEdgedPixels(40, 24));
            for (int frame = 1; frame <= 4; ++frame) {
                SCOPED_TRACE("frame " + std::to_string(frame));
                Clear(cached);
                cache.Copy(b, c.src, c.dst, c.angle, c.centre, c.flip, c.mod);
                const bool tinted = std::memcmp(&c.mod, &plain, sizeof plain) != 0;
                if (c.angle != 0 && !tinted && frame > 1)
                    EXPECT_EQ(Pixels(direct), Pixels(cached));
                else
                    EXPECT_LE(LargestDifference(Pixels(direct), Pixels(cached)), 2);
                cache.EndFrame();
            }
        }
        SDL_DestroyTexture(a);
        SDL_DestroyTexture(b);
    }
}

// A sprite with every alpha, in rows wholly clear, wholly opaque and mixed, and runs of
// each within the mixed ones.
SDL_Surface* EveryAlphaPixels(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Uint32 i = Uint32(y * w + x);
            Uint32 alpha = i * 7 % 256;
            if (y < 2 || (x < 12 && y % 3 == 0)) alpha = 0;
            if (y >= h - 2 || (x >= w - 12 && y % 3 == 1)) alpha = 255;
            Row(s, y)[x] =
                alpha << 24 | (i * 13 % 256) << 16 | (i * 29 % 256) << 8 | (255 - i % 256);
        }
    return s;
}

// Unturned copies, stretched in their first frames and made at their size later, come out
// as SDL's own scaled copy to the last bit: its general blend rounding for copies within
// the output or tinted, its per-pixel-alpha blit's for untinted ones reaching past the
// output or flipped; clear rows skipped and opaque ones copied change nothing, nor a clip,
// nor making only the part of a large copy that shows as it moves.
TEST(SpriteCopyCache, AnUnturnedCopyBlendsExactlyAsSdlsScaledCopy) {
    struct Case {
        const char* name;
        SDL_Rect dst;
        SDL_RendererFlip flip;
        SDL_Color mod;
        SDL_Rect clip;  // empty = none
        SDL_Rect src = {0, 0, 40, 24};
        int pan = 0;  // pixels the copy moves right each frame
    };
    const SDL_Color plain{255, 255, 255, 255};
    const Case cases[] = {
        {"part, past the left, flipped",
         {-50, 100, 300, 97},
         SDL_FLIP_VERTICAL,
         plain,
         {},
         {3, 2, 34, 20}},
        {"within, larger", {20, 30, 97, 61}, SDL_FLIP_NONE, plain, {}},
        {"within, smaller", {5, 7, 33, 19}, SDL_FLIP_NONE, plain, {}},
        {"within, tinted", {20, 30, 97, 61}, SDL_FLIP_NONE, {200, 90, 255, 255}, {}},
        {"within, faded", {20, 30, 97, 61}, SDL_FLIP_NONE, {255, 255, 255, 120}, {}},
        {"within, tinted and faded", {20, 30, 97, 61}, SDL_FLIP_NONE, {30, 200, 140, 77}, {}},
        {"past every edge", {-37, -21, 260, 230}, SDL_FLIP_NONE, plain, {}},
        {"past the left, tinted", {-50, 100, 300, 97}, SDL_FLIP_NONE, {180, 255, 90, 255}, {}},
        {"past the bottom, faded", {40, 120, 90, 77}, SDL_FLIP_NONE, {255, 255, 255, 200}, {}},
        {"flipped", {20, 30, 97, 61}, SDL_FLIP_HORIZONTAL, plain, {}},
        {"flipped, faded", {20, 30, 97, 61}, SDL_FLIP_VERTICAL, {255, 255, 255, 90}, {}},
        {"clipped within", {20, 30, 97, 61}, SDL_FLIP_NONE, plain, {25, 41, 60, 23}},
        {"clipped, past the top", {10, -30, 120, 100}, SDL_FLIP_NONE, plain, {0, 0, 100, 50}},
        {"clipped, tinted", {20, 30, 97, 61}, SDL_FLIP_NONE, {90, 90, 250, 250}, {60, 0, 100, 160}},
        // Larger than the output: made where it shows, again as it moves past its margin.
        {"larger, panning left",
         {-40, 10, 300, 120},
         SDL_FLIP_NONE,
         plain,
         {},
         {0, 0, 40, 24},
         -13},
        {"larger, tinted, panning right",
         {-200, -30, 330, 210},
         SDL_FLIP_NONE,
         {250, 180, 90, 200},
         {},
         {0, 0, 40, 24},
         17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SDL_Rect src = c.src;
        test::OffscreenTarget direct(kSize, kSize, SDL_PIXELFORMAT_ARGB8888);
        test::OffscreenTarget cached(kSize, kSize, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* pixels = EveryAlphaPixels(40, 24);
        SDL_Texture* a = SDL_CreateTextureFromSurface(direct.renderer(), pixels);
        SDL_Texture* b = SDL_CreateTextureFromSurface(cached.renderer(), pixels);
        SDL_FreeSurface(pixels);
        // Drawn into a frame texture, as the game draws.
        SDL_Texture* frame[2];
        int i = 0;
        for (test::OffscreenTarget* picture : {&direct, &cached}) {
            frame[i] = SDL_CreateTexture(picture->renderer(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, kSize, kSize);
            SDL_SetRenderTarget(picture->renderer(), frame[i++]);
        }
        auto start = [&](test::OffscreenTarget& picture, SDL_Texture* target) {
            SDL_RenderSetClipRect(picture.renderer(), nullptr);
            Clear(picture);
            SDL_UpdateTexture(target, nullptr, picture.surface()->pixels, picture.surface()->pitch);
            if (!SDL_RectEmpty(&c.clip)) SDL_RenderSetClipRect(picture.renderer(), &c.clip);
        };
        auto read = [](test::OffscreenTarget& picture) {
            std::vector<Uint32> out(size_t(kSize) * kSize);
            SDL_RenderReadPixels(picture.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(),
                                 kSize * 4);
            return out;
        };
        SDL_SetTextureBlendMode(a, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(a, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(a, c.mod.a);
        for (bool handedOver : {false, true}) {
            SCOPED_TRACE(handedOver ? "pixels handed over" : "pixels read back");
            SpriteCopyCache cache(cached.renderer());
            if (handedOver) cache.KeepPixels(b, EveryAlphaPixels(40, 24));
            for (int frameNumber = 1; frameNumber <= 8; ++frameNumber) {
                SCOPED_TRACE("frame " + std::to_string(frameNumber));
                const SDL_Rect at{c.dst.x + c.pan * frameNumber, c.dst.y, c.dst.w, c.dst.h};
                start(direct, frame[0]);
                SDL_RenderCopyEx(direct.renderer(), a, &src, &at, 0, nullptr, c.flip);
                start(cached, frame[1]);
                const SDL_FRect dst{float(at.x), float(at.y), float(at.w), float(at.h)};
                cache.Copy(b, src, dst, 0, {}, c.flip, c.mod);
                EXPECT_EQ(LargestDifference(read(direct), read(cached)), 0);
                cache.EndFrame();
            }
        }
        SDL_DestroyTexture(a);
        SDL_DestroyTexture(b);
    }
}

// A zoom: each size holds long enough to be made, in the texture a left-behind size was
// made in where it fits (smaller) or a new one (larger); each comes out as SDL's own copy.
TEST(SpriteCopyCache, SizesOneAfterAnotherEachComeOutAsSdlsOwnCopy) {
    test::OffscreenTarget direct(kSize, kSize, SDL_PIXELFORMAT_ARGB8888);
    test::OffscreenTarget cached(kSize, kSize, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* a = Sprite(direct.renderer(), 40, 24);
    SDL_Texture* b = Sprite(cached.renderer(), 40, 24);
    SDL_SetTextureBlendMode(a, SDL_BLENDMODE_BLEND);
    const SDL_Rect src{0, 0, 40, 24};
    const SDL_Color plain{255, 255, 255, 255};
    {
        SpriteCopyCache cache(cached.renderer());
        for (SDL_FRect dst : {SDL_FRect{10, 20, 120, 72}, SDL_FRect{14, 22, 110, 66},
                              SDL_FRect{20, 25, 90, 54}, SDL_FRect{5, 10, 140, 84}}) {
            SCOPED_TRACE("width " + std::to_string(dst.w));
            Clear(direct);
            SDL_RenderCopyF(direct.renderer(), a, &src, &dst);
            for (int frame = 1; frame <= 3; ++frame) {
                Clear(cached);
                cache.Copy(b, src, dst, 0, {}, SDL_FLIP_NONE, plain);
                cache.EndFrame();
            }
            EXPECT_LE(LargestDifference(Pixels(direct), Pixels(cached)), 2);
        }
    }
    SDL_DestroyTexture(a);
    SDL_DestroyTexture(b);
}

}  // namespace
}  // namespace vh
