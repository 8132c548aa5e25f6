#include "engine/render/translucent_fill.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/render/offscreen_target.hpp"

namespace vh {
namespace {

constexpr int kWidth = 256, kHeight = 160;  // more than one band of rows

// Every value of every channel somewhere, alpha included.
std::vector<Uint32> Pattern() {
    std::vector<Uint32> pixels(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Uint32 i = Uint32(y * kWidth + x);
            pixels[size_t(i)] =
                (255 - i % 256) << 24 | (i * 7 % 256) << 16 | (i * 13 % 256) << 8 | (i * 29 % 256);
        }
    return pixels;
}

// A frame texture as SdlRenderer draws into, holding the pattern.
SDL_Texture* Frame(SDL_Renderer* renderer) {
    SDL_Texture* frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    const std::vector<Uint32> pattern = Pattern();
    SDL_UpdateTexture(frame, nullptr, pattern.data(), kWidth * 4);
    SDL_SetRenderTarget(renderer, frame);
    return frame;
}

std::vector<Uint32> Read(SDL_Renderer* renderer) {
    std::vector<Uint32> pixels(size_t(kWidth) * kHeight);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
    return pixels;
}

// The pixels come out as those of SDL's blended copy of a white pixel stretched over the
// rect, tinted and faded by the colour (how see-through quads were drawn before), inside
// the clip only; also where the frame is not a texture and SDL fills it.
TEST(TranslucentFill, BlendsAsSdlsBlendedCopyOfAFadedColourWithinTheClip) {
    struct Case {
        SDL_Rect rect;
        SDL_Color colour;
        SDL_Rect clip;  // empty = none
        bool frameIsTexture;
    };
    const Case cases[] = {
        {{0, 0, kWidth, kHeight}, {26, 26, 26, 153}, {}, true},
        {{-30, 10, 200, 40}, {200, 120, 5, 90}, {}, true},
        {{5, 5, 50, 50}, {255, 255, 255, 1}, {20, 0, 30, 30}, true},
        {{0, 0, kWidth, kHeight}, {0, 0, 0, 254}, {}, true},
        {{10, 10, 60, 40}, {26, 80, 26, 153}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("alpha " + std::to_string(c.colour.a));
        test::OffscreenTarget before(kWidth, kHeight, SDL_PIXELFORMAT_ARGB8888);
        test::OffscreenTarget now(kWidth, kHeight, SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* oldFrame = Frame(before.renderer());
        SDL_Texture* newFrame = Frame(now.renderer());
        if (!c.frameIsTexture) {
            SDL_SetRenderTarget(now.renderer(), nullptr);
            SDL_UpdateTexture(newFrame, nullptr, Pattern().data(), kWidth * 4);
            SDL_RenderCopy(now.renderer(), newFrame, nullptr, nullptr);
        }
        for (SDL_Renderer* r : {before.renderer(), now.renderer()})
            SDL_RenderSetClipRect(r, c.clip.w > 0 ? &c.clip : nullptr);

        SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(white, nullptr, 0xFFFFFFFFu);
        SDL_Texture* pixel = SDL_CreateTextureFromSurface(before.renderer(), white);
        SDL_FreeSurface(white);
        SDL_SetTextureBlendMode(pixel, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(pixel, c.colour.r, c.colour.g, c.colour.b);
        SDL_SetTextureAlphaMod(pixel, c.colour.a);
        SDL_RenderCopy(before.renderer(), pixel, nullptr, &c.rect);

        TranslucentFill fill(now.renderer());
        fill.Fill(c.rect, c.colour, kWidth, kHeight);

        SDL_RenderSetClipRect(before.renderer(), nullptr);
        SDL_RenderSetClipRect(now.renderer(), nullptr);
        EXPECT_EQ(Read(before.renderer()), Read(now.renderer()));
        SDL_DestroyTexture(pixel);
        SDL_DestroyTexture(oldFrame);
        SDL_DestroyTexture(newFrame);
    }
}

}  // namespace
}  // namespace vh
