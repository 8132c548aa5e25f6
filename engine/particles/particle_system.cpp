#include "engine/particles/particle_system.hpp"

#include <cmath>

#include "engine/particles/particle_emitter.hpp"
#include "engine/render/renderer.hpp"

namespace vh {
namespace {

// Without a sprite a particle is a square of its colour, this many units wide at size 1.
constexpr float kPlainSquare = 0.1f;

}  // namespace

void ParticleSystem::Animate(float gameDelta) {
    // A stop action may switch emitters off on the way.
    world_.FrameListOf<ParticleEmitter>().Snapshot(running_);
    for (ParticleEmitter* e : running_)
        if (e->IsActiveAndEnabled()) e->Simulate(gameDelta);
}

void ParticleSystem::Render() {
    Renderer* renderer = world_.GetSystem<Renderer>();
    if (!renderer) return;
    world_.FrameListOf<ParticleEmitter>().Snapshot(running_);
    for (ParticleEmitter* e : running_) Draw(*e, *renderer);
}

void ParticleSystem::Draw(const ParticleEmitter& emitter, Renderer& renderer) {
    if (emitter.particles().empty()) return;
    DrawCommand d;
    if (!emitter.sprite.assetName.empty())
        d.texture = renderer.FindSprite(emitter.sprite.assetName).id;
    d.depth = emitter.transform().Position().z;
    d.sortingOrder = emitter.sortingOrder;
    d.sequence = emitter.CreationSequence();
    for (const Particle& p : emitter.particles()) {
        float size = emitter.SizeOf(p);
        d.position = emitter.WorldPositionOf(p);
        d.scale = {size, size};
        if (d.texture < 0) d.size = {kPlainSquare, kPlainSquare};
        // Sprites are drawn pointing up; turn that axis along the flight.
        d.rotation = emitter.alignToVelocity
                         ? std::atan2(p.velocity.y, p.velocity.x) * kRadToDeg - 90
                         : p.rotation;
        d.color = emitter.ColorOf(p);
        renderer.Submit(d);
    }
}

}  // namespace vh
