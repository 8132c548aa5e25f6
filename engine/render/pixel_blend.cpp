#include "engine/render/pixel_blend.hpp"

#include <algorithm>
#include <cstring>

namespace vh {
namespace {

// Two 16-bit lanes (bits 0-15 and 16-31), each up to 255·255, divided by 255 and rounded
// down: (x + 1 + x/256) / 256 is exact there and stays within its lane.
inline Uint32 Div255Lanes(Uint32 x) {
    return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline Uint32 Div256Lanes(Uint32 x) {
    return (x >> 8) & 0x00FF00FFu;
}

// Red and blue in one pair of lanes, alpha and green in the other. The source's alpha
// lane holds 255 so that its product with a comes out as a·255.
template <BlendRounding rounding>
inline Uint32 BlendPixel(Uint32 s, Uint32 d) {
    const Uint32 a = s >> 24, keep = 255 - a;
    const Uint32 sRb = (s & 0x00FF00FFu) * a, dRb = (d & 0x00FF00FFu) * keep;
    const Uint32 sAg = (((s >> 8) & 0xFFu) | 0x00FF0000u) * a,
                 dAg = ((d >> 8) & 0x00FF00FFu) * keep;
    if constexpr (rounding == BlendRounding::Scaled) {
        return (Div255Lanes(sRb) + Div255Lanes(dRb)) | (Div255Lanes(sAg) + Div255Lanes(dAg)) << 8;
    } else {
        const Uint32 mixed =
            (Div256Lanes(sRb) + Div256Lanes(dRb)) | (Div256Lanes(sAg) + Div256Lanes(dAg)) << 8;
        return a == 0 ? d : a == 255 ? s : mixed;
    }
}

template <BlendRounding rounding>
void BlendEach(const Uint32* __restrict src, Uint32* __restrict dst, size_t count) {
    for (size_t i = 0; i < count; ++i) dst[i] = BlendPixel<rounding>(src[i], dst[i]);
}

constexpr size_t kRun = 8;
enum class RunAlpha { Clear, Opaque, Mixed };

RunAlpha AlphaOf(const Uint32* src, size_t count) {
    Uint32 any = 0, all = 0xFFFFFFFFu;
    for (size_t i = 0; i < count; ++i) any |= src[i], all &= src[i];
    return any >> 24 == 0      ? RunAlpha::Clear
           : all >> 24 == 0xFF ? RunAlpha::Opaque
                               : RunAlpha::Mixed;
}

}  // namespace

void BlendRow(const Uint32* src, Uint32* dst, int count, BlendRounding rounding) {
    const size_t n = size_t(std::max(count, 0));
    for (size_t from = 0; from < n;) {
        const RunAlpha alpha = AlphaOf(src + from, std::min(kRun, n - from));
        size_t to = std::min(from + kRun, n);
        while (to < n && AlphaOf(src + to, std::min(kRun, n - to)) == alpha)
            to = std::min(to + kRun, n);
        if (alpha == RunAlpha::Opaque)
            std::memcpy(dst + from, src + from, (to - from) * sizeof(Uint32));
        else if (alpha == RunAlpha::Mixed && rounding == BlendRounding::Scaled)
            BlendEach<BlendRounding::Scaled>(src + from, dst + from, to - from);
        else if (alpha == RunAlpha::Mixed)
            BlendEach<BlendRounding::Unscaled>(src + from, dst + from, to - from);
        from = to;
    }
}

}  // namespace vh
