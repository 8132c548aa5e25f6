#pragma once
// The parts of an SDL renderer's output that drawing can reach: its target (or the
// output) whole, and cut to the clip, in the output's pixels.
#include <SDL.h>

namespace vh {

// The whole target (or output), clip or not.
SDL_Rect OutputArea(SDL_Renderer* renderer);
// The target cut to the clip; empty when the clip lies wholly outside it.
SDL_Rect OutputBounds(SDL_Renderer* renderer);

}  // namespace vh
