#pragma once
// The part of an SDL renderer's output that drawing can reach: its target (or the output)
// cut to the clip, in the output's pixels.
#include <SDL.h>

namespace vh {

// Empty when the clip lies wholly outside the output.
SDL_Rect OutputBounds(SDL_Renderer* renderer);

}  // namespace vh
