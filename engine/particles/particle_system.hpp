#pragma once
// Runs every enabled particle emitter of the loaded scenes: simulates them in the
// frame's animation phase (game time, so they freeze while paused) and submits their
// particles to the renderer when there is one. Add it before the renderer, so this
// frame's particles are in this frame's picture.
#include <vector>

#include "engine/scene/world.hpp"

namespace vh {

class ParticleEmitter;
class Renderer;

class ParticleSystem : public WorldSystem {
  public:
    explicit ParticleSystem(World& world) : world_(world) {}
    void Animate(float gameDelta) override;
    void Render() override;

  private:
    static void Draw(const ParticleEmitter& emitter, Renderer& renderer);

    World& world_;
    std::vector<ParticleEmitter*> running_;  // kept for its storage
};

}  // namespace vh
