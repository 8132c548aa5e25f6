/*
 * Keeps a vector of particles that each simulation step moves, ages and prunes before new ones
 * join. Play opens a cycle but only marks the burst as due; Simulate releases it, turns the rate
 * into whole particles, and restarts or stops when the cycle is over. The stop action waits until
 * emission has ended and the last particle is gone.
 */
#include "engine/particles/particle_emitter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/serial/reflect.hpp"

namespace vh {

float ParticleEmitter::Random(Vec2 range) {
    if (!seeded_) {
        // Seeded by creation order, so headless runs repeat exactly.
        random_.seed(unsigned(CreationSequence() * 2654435761u + 1));
        seeded_ = true;
    }
    float u = std::uniform_real_distribution<float>(0, 1)(random_);
    return Lerp(range.x, range.y, u);
}

void ParticleEmitter::Play() {
    emitting_ = true;
    played_ = true;
    cycleTime_ = 0;
    owed_ = 0;
    burstDue_ = true;
}

void ParticleEmitter::Stop() {
    emitting_ = false;
    burstDue_ = false;
}

void ParticleEmitter::Clear() {
    particles_.clear();
}

// Drops whatever does not fit under maxParticles. Calling it also arms the stop action, even on an
// emitter that is not playing.
void ParticleEmitter::Emit(int count) {
    played_ = true;
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleEmitter::Spawn() {
    Particle p;
    float heading = transform().Rotation() + angle + Random({-spread / 2, spread / 2});
    Vec2 direction = Rotate({1, 0}, heading);
    // The square root spreads the starts evenly over the disc: half of them lie beyond 0.71 of the
    // radius. Without it they would crowd at the centre.
    Vec2 offset = Rotate({spawnRadius * std::sqrt(Random({0, 1})), 0}, Random({0, 360}));
    p.position = space == SimulationSpace::World ? transform().Position().xy() + offset : offset;
    p.velocity = direction * Random(speed);
    p.rotation = Random(startRotation);
    p.angularSpeed = Random(angularSpeed);
    p.size = Random(startSize);
    // The floor keeps age / lifetime from dividing by zero in SizeOf and ColorOf.
    p.lifetime = std::max(Random(lifetime), 1e-3f);
    particles_.push_back(p);
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0) return;
    // Drag 2 with a step of 0.1 s keeps 0.8 of the velocity; the floor of 0 stops a long step from
    // reversing it.
    const float keep = std::max(0.f, 1 - drag * dt);
    for (Particle& p : particles_) {
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.angularSpeed * dt;
        p.age += dt;
    }
    // Done before emission, so the dead free their places under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        if (std::exchange(burstDue_, false)) Emit(burstCount);
        // Counts only the part of the step inside the cycle: at cycleTime_ 0.95 of duration 1, a
        // step of 0.1 emits for 0.05 s.
        float emittingFor = std::min(dt, std::max(0.f, duration - cycleTime_));
        owed_ += rate * emittingFor;
        // At rate 30 and 1/60 s per step owed_ grows by 0.5, so a particle comes out every second
        // step.
        int due = int(owed_);
        owed_ -= float(due);
        Emit(due);
        cycleTime_ += dt;
        if (cycleTime_ >= duration) {
            if (looping)
                Play();
            else
                Stop();
        }
    }
    if (played_ && !IsAlive()) Finish();
}

void ParticleEmitter::Finish() {
    // Cleared first, so the action runs once until Play or Emit arms it again.
    played_ = false;
    if (stopAction == StopAction::Disable)
        gameObject().SetActive(false);
    else if (stopAction == StopAction::Destroy)
        world().Destroy(&gameObject());
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    return p.size * Lerp(1, endSize, p.age / p.lifetime);
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    float u = p.age / p.lifetime;
    return {Lerp(startColor.r, endColor.r, u), Lerp(startColor.g, endColor.g, u),
            Lerp(startColor.b, endColor.b, u), Lerp(startColor.a, endColor.a, u)};
}

// Local particles follow the object's position but not its later turning, since the rotation went
// into their velocity at spawn.
Vec2 ParticleEmitter::WorldPositionOf(const Particle& p) const {
    return space == SimulationSpace::World ? p.position : transform().Position().xy() + p.position;
}

void ParticleEmitter::OnEnable() {
    world().FrameListOf<ParticleEmitter>().Join(*this);
    if (playOnAwake) Play();
}

void ParticleEmitter::OnDisable() {
    world().FrameListOf<ParticleEmitter>().Leave(*this);
}

void ParticleEmitter::Reflect(Reflector& r) {
    r.Field("sprite", sprite);
    r.Field("sortingOrder", sortingOrder);
    r.Field("space", space);
    r.Field("playOnAwake", playOnAwake);
    r.Field("looping", looping);
    r.Field("duration", duration);
    r.Field("burstCount", burstCount);
    r.Field("rate", rate);
    r.Field("maxParticles", maxParticles);
    r.Field("lifetime", lifetime);
    r.Field("speed", speed);
    r.Field("angle", angle);
    r.Field("spread", spread);
    r.Field("spawnRadius", spawnRadius);
    r.Field("gravity", gravity);
    r.Field("drag", drag);
    r.Field("startSize", startSize);
    r.Field("endSize", endSize);
    r.Field("startColor", startColor);
    r.Field("endColor", endColor);
    r.Field("startRotation", startRotation);
    r.Field("angularSpeed", angularSpeed);
    r.Field("alignToVelocity", alignToVelocity);
    r.Field("stopAction", stopAction);
}

}  // namespace vh
