#pragma once
// Submits the draws of every active interface canvas, over the world.
namespace vh {

class Renderer;
class World;

void PaintCanvases(World& world, Renderer& renderer);

}  // namespace vh
