// Cost of blending one screen (1280x720) of a sprite's pixels over the frame: our own
// blend (BlendRow, and RowPainter reading and writing the frame texture) beside SDL's
// per-pixel-alpha blit and its unscaled copy, which it replaces. Three kinds of picture
// (the argument): 0 = scenery, opaque below and clear above a soft edge a few pixels
// wide; 1 = a soft glow, every pixel partly see-through; 2 = noise, alpha at random.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/render/pixel_blend.hpp"
#include "engine/render/row_bands.hpp"
#include "engine/render/row_painter.hpp"

namespace vh {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

std::vector<Uint32> Picture(int kind) {
    std::vector<Uint32> pixels(size_t(kWidth) * kHeight);
    std::mt19937 random(7);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Uint32 alpha = random() & 0xFF;
            if (kind == 0) {
                const int edge = kHeight / 2 + int(100 * std::sin(x / 60.0));
                alpha = y > edge + 3 ? 255 : y < edge - 3 ? 0 : Uint32(32 * (y - edge + 4));
            } else if (kind == 1) {
                alpha = 1 + Uint32(x + y) % 254;
            }
            pixels[size_t(y) * kWidth + size_t(x)] = alpha << 24 | (random() & 0xFFFFFF);
        }
    return pixels;
}

std::vector<Uint32> Under() {
    std::vector<Uint32> pixels(size_t(kWidth) * kHeight);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | Uint32(i * 2654435761u);
    return pixels;
}

void BM_BlendRow(benchmark::State& state) {
    const std::vector<Uint32> picture = Picture(int(state.range(0)));
    std::vector<Uint32> frame = Under();
    for (auto _ : state)
        for (int y = 0; y < kHeight; ++y)
            BlendRow(&picture[size_t(y) * kWidth], &frame[size_t(y) * kWidth], kWidth,
                     BlendRounding::Scaled);
    benchmark::DoNotOptimize(frame.data());
}
BENCHMARK(BM_BlendRow)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_SdlPerPixelAlphaBlit(benchmark::State& state) {
    std::vector<Uint32> picture = Picture(int(state.range(0)));
    std::vector<Uint32> frame = Under();
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(picture.data(), kWidth, kHeight, 32,
                                                           kWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* onto = SDL_CreateRGBSurfaceWithFormatFrom(frame.data(), kWidth, kHeight, 32,
                                                           kWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
    for (auto _ : state) SDL_BlitSurface(from, nullptr, onto, nullptr);
    SDL_FreeSurface(from);
    SDL_FreeSurface(onto);
}
BENCHMARK(BM_SdlPerPixelAlphaBlit)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The whole way in the game: onto the frame texture of a software renderer, clear rows
// skipped and opaque ones copied, beside SDL's unscaled copy of a texture of the picture.
struct Frame {
    SDL_Surface* output =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(output);
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    Frame() {
        const std::vector<Uint32> under = Under();
        SDL_UpdateTexture(target, nullptr, under.data(), kWidth * 4);
        SDL_SetRenderTarget(renderer, target);
    }
    ~Frame() {
        SDL_DestroyTexture(target);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(output);
    }
};

void BM_RowPainterOntoFrame(benchmark::State& state) {
    const std::vector<Uint32> picture = Picture(int(state.range(0)));
    Frame frame;
    RowPainter painter(frame.renderer);
    const std::vector<RowBand> bands = BandsOf(RowsIn(picture.data(), kWidth, kHeight, kWidth));
    auto row = [&picture](int r) { return &picture[size_t(r) * kWidth]; };
    for (auto _ : state)
        painter.Paint(row, bands, {0, 0, kWidth, kHeight}, SDL_BLENDMODE_BLEND,
                      BlendRounding::Scaled, nullptr);
}
BENCHMARK(BM_RowPainterOntoFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_SdlUnscaledCopyOntoFrame(benchmark::State& state) {
    const std::vector<Uint32> picture = Picture(int(state.range(0)));
    Frame frame;
    SDL_Texture* texture = SDL_CreateTexture(frame.renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    SDL_UpdateTexture(texture, nullptr, picture.data(), kWidth * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_RenderCopy(frame.renderer, texture, nullptr, nullptr);
        SDL_RenderFlush(frame.renderer);
    }
    SDL_DestroyTexture(texture);
}
BENCHMARK(BM_SdlUnscaledCopyOntoFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vh
