#pragma once
// A small 2D particle emitter: a burst when it starts playing, then a steady rate for
// `duration` seconds (again and again when looping). Particles fly out along the
// object's local +x axis turned by `angle`, within `spread` degrees, fall with
// `gravity`, slow down with `drag`, and change size and colour over their life.
// Simulated in game time by ParticleSystem (frozen while paused) and drawn as sprites.
#include <random>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"

namespace vh {

enum class SimulationSpace {
    World,  // particles stay where they were emitted when the object moves
    Local,  // particles move along with the object
};

enum class StopAction { None, Disable, Destroy };

struct Particle {
    Vec2 position;           // world units (offset from the emitter in Local space)
    Vec2 velocity;           // units per second
    float rotation = 0;      // degrees
    float angularSpeed = 0;  // degrees per second
    float size = 1;          // start size; scale on the sprite's own size
    float age = 0;
    float lifetime = 1;
};

class ParticleEmitter : public Behaviour {
  public:
    SpriteRef sprite;
    int sortingOrder = 0;
    SimulationSpace space = SimulationSpace::World;
    bool playOnAwake = true;  // starts every time the object is switched on
    bool looping = false;
    float duration = 1;  // seconds of rate emission per cycle
    int burstCount = 0;  // emitted at once when a cycle starts
    float rate = 0;      // particles per second during the cycle
    int maxParticles = 200;
    Vec2 lifetime{0.5f, 1};   // seconds, random in [x, y]
    Vec2 speed{1, 3};         // units per second, random in [x, y]
    float angle = 0;          // degrees from the object's +x axis
    float spread = 30;        // degrees, the full width of the cone
    float spawnRadius = 0;    // particles start anywhere within this distance
    Vec2 gravity{0, -9.81f};  // units per second²
    float drag = 0;           // share of the velocity lost per second
    Vec2 startSize{1, 1};     // random in [x, y]; 1 = the sprite's own size
    float endSize = 1;        // size at the end of life, as a share of the start size
    Color startColor{};
    Color endColor{};
    Vec2 startRotation{0, 0};      // degrees, random in [x, y]
    Vec2 angularSpeed{0, 0};       // degrees per second, random in [x, y]
    bool alignToVelocity = false;  // the sprite's up axis follows the flight
    StopAction stopAction = StopAction::None;

    // Starts a cycle: the burst comes out on the next simulation step, where the object
    // then is (so a copy placed after its creation bursts at its place), then the rate.
    void Play();
    void Stop();           // no more particles; the living ones play out
    void Clear();          // removes the living ones
    void Emit(int count);  // this many at once, playing or not
    bool isEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances by dt seconds of game time. Called by ParticleSystem.
    void Simulate(float dt);
    // Size and colour of a particle now, and its position in the world.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;
    Vec2 WorldPositionOf(const Particle& p) const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

  private:
    float Random(Vec2 range);
    void Spawn();
    void Finish();

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool seeded_ = false;
    bool emitting_ = false;
    bool played_ = false;  // the stop action is due once everything has played out
    bool burstDue_ = false;
    float cycleTime_ = 0;
    float owed_ = 0;  // fraction of a particle carried to the next step
};

}  // namespace vh
