#include "engine/particles/particle_system.hpp"

#include <cmath>

#include "engine/particles/particle_emitter.hpp"
#include "engine/render/renderer.hpp"

namespace vh {
namespace {

// Without a sprite a particle is a square of its colour, this many units wide at size 1.
constexpr float kPlainSquare = 0.1f;

}  // namespace

std::vector<ParticleEmitter*> ParticleSystem::Running() const {
    std::vector<ParticleEmitter*> emitters;
    world_.ForEachLoadedScene([&](Scene& scene) {
        for (const auto& root : scene.roots()) root->GetComponentsInChildren(emitters);
    });
    std::erase_if(emitters, [](ParticleEmitter* e) { return !e->enabled(); });
    return emitters;
}

void ParticleSystem::Animate(float gameDelta) {
    for (ParticleEmitter* e : Running())
        if (e->IsActiveAndEnabled()) e->Simulate(gameDelta);
}

void ParticleSystem::Render() {
    Renderer* renderer = world_.GetSystem<Renderer>();
    if (!renderer) return;
    for (ParticleEmitter* e : Running()) Draw(*e, *renderer);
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
