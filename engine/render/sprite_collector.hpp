#pragma once
// Turns every active, enabled SpriteRenderer of the loaded scenes into a world draw.
#include "engine/render/renderer.hpp"

namespace vh {

class SpriteRenderer;

// The draw of one sprite renderer at its object's pose; texture -1 when it has no sprite.
DrawCommand SpriteDraw(const SpriteRenderer& sprite, Renderer& renderer);
void SubmitWorldSprites(World& world, Renderer& renderer);

}  // namespace vh
