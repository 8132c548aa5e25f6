#pragma once
// Blending rows of ARGB8888 pixels over others with the very rounding of SDL's software
// blitters, which differs by the path SDL takes for a copy:
// - Scaled: its general blitters (a scaled copy, or one tinted or faded): each channel
//   c·a/255 + under·(255 − a)/255, alpha a + under·(255 − a)/255, each part rounded down.
// - Unscaled: its per-pixel-alpha blit (an untinted copy it stretched into a picture
//   first: one reaching past the output, or flipped): c·a/256 + under·(255 − a)/256 parts
//   rounded down, alpha from 255·a; clear pixels leave what is under, opaque ones replace it.
// Runs of eight pixels wholly clear are skipped and wholly opaque copied; the rest are
// worked out in loops the compiler vectorises.
#include <SDL.h>

namespace vh {

enum class BlendRounding { Scaled, Unscaled };

// Blends count pixels of src (tint and fade already in them) over dst.
void BlendRow(const Uint32* src, Uint32* dst, int count, BlendRounding rounding);

}  // namespace vh
