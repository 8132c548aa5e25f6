#include "engine/render/pixel_blend.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace vh {
namespace {

// SDL's general blitters: c·a/255 + under·(255 − a)/255, alpha a + under·(255 − a)/255.
Uint32 ScaledChannel(Uint32 c, Uint32 under, Uint32 a, bool alpha) {
    return (alpha ? a : c * a / 255) + under * (255 - a) / 255;
}

// SDL's per-pixel-alpha blit: clear and opaque pixels as they are, else
// c·a/256 + under·(255 − a)/256, alpha from 255·a.
Uint32 UnscaledChannel(Uint32 c, Uint32 under, Uint32 a, bool alpha) {
    if (a == 0) return under;
    if (a == 255) return c;
    return ((alpha ? 255 : c) * a >> 8) + (under * (255 - a) >> 8);
}

// Every alpha with every value of a channel over every value under it, in each channel
// (the others hold other values, so that lanes that run into each other show).
TEST(PixelBlend, EveryAlphaChannelAndUnderGivesSdlsRounding) {
    for (BlendRounding rounding : {BlendRounding::Scaled, BlendRounding::Unscaled}) {
        SCOPED_TRACE(rounding == BlendRounding::Scaled ? "scaled" : "unscaled");
        auto channel = rounding == BlendRounding::Scaled ? ScaledChannel : UnscaledChannel;
        std::vector<Uint32> src(256 * 256), dst(256 * 256);
        int wrong = 0;
        for (Uint32 a = 0; a < 256; ++a) {
            for (size_t i = 0; i < src.size(); ++i) {
                const Uint32 c = Uint32(i & 0xFF), under = Uint32(i >> 8);
                src[i] = a << 24 | c << 16 | (255 - c) << 8 | under;
                dst[i] = under << 24 | under << 16 | c << 8 | (255 - c);
            }
            const std::vector<Uint32> was = dst;
            BlendRow(src.data(), dst.data(), int(src.size()), rounding);
            for (size_t i = 0; i < src.size(); ++i) {
                Uint32 want = 0;
                for (int shift : {0, 8, 16, 24})
                    want |= channel(src[i] >> shift & 0xFF, was[i] >> shift & 0xFF, a, shift == 24)
                            << shift;
                wrong += dst[i] != want;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
}  // namespace vh
