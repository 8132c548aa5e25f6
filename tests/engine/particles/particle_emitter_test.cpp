/*
 * Drives particle emitters through a test world frame by frame and checks how many particles live,
 * where they fly, when they end and what they draw. The fixture registers a particle system with
 * the world, so running frames is what emits, ages and moves particles. Tests set an emitter's
 * fields after creating it and before the first frame, because the burst comes out during that
 * frame. Sixty frames make one second, and the expected numbers are worked out from that.
 */
#include "engine/particles/particle_emitter.hpp"

#include <gtest/gtest.h>

#include "engine/particles/particle_system.hpp"
#include "engine/render/null_renderer.hpp"
#include "tests/support/test_world.hpp"

namespace vh {
namespace {

// Keeps what the particles submit.
class RecordingRenderer : public NullRenderer {
  public:
    // Commands pile up across frames until the test clears them.
    void Submit(const DrawCommand& command) override { drawn.push_back(command); }
    std::vector<DrawCommand> drawn;
};

class ParticleEmitterTest : public ::testing::Test {
  protected:
    // The world keeps a pointer to the system. The destructor has to take it back out, since the
    // system is declared after the world and is destroyed before it.
    ParticleEmitterTest() { t.world.AddSystem(&particles); }
    ~ParticleEmitterTest() override { t.world.RemoveSystem(&particles); }

    // A still emitter: particles keep the place and speed they were given.
    ParticleEmitter* Make(int burst, float rate = 0) {
        auto* e = t.world.CreateObject("Effect")->AddComponent<ParticleEmitter>();
        e->burstCount = burst;
        e->rate = rate;
        e->lifetime = {100, 100};
        e->gravity = {0, 0};
        return e;
    }

    test::TestWorld t;
    ParticleSystem particles{t.world};
};

TEST_F(ParticleEmitterTest, EmitsTheBurstThenTheRateForItsDuration) {
    struct Case {
        const char* what;
        int burst;
        float rate, duration;
        bool looping;
        int maxParticles, frames, expected;
    };
    // At 60 frames a second, a rate of 60 for 0.5 s gives 30 particles. Looping for 120 frames
    // runs the one-second cycle twice: 2 × (5 + 30) = 70. A burst of 500 is cut to the limit of
    // 200.
    const Case cases[] = {
        {"burst only", 12, 0, 1, false, 200, 1, 12},
        {"rate for half a second", 0, 60, 0.5f, false, 200, 60, 30},
        {"burst and rate, looping twice", 5, 30, 1, true, 200, 120, 70},
        {"capped", 500, 0, 1, false, 200, 1, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleEmitter* e = Make(c.burst, c.rate);
        e->duration = c.duration;
        e->looping = c.looping;
        e->maxParticles = c.maxParticles;
        e->Play();
        t.Frames(c.frames);
        // One particle of slack covers a rate emission that falls on a frame boundary.
        EXPECT_NEAR(int(e->particles().size()), c.expected, 1);
        // Switched off so that this case's emitter does not go on running during the next ones.
        e->gameObject().SetActive(false);
    }
}

TEST_F(ParticleEmitterTest, ParticlesExpireAndTheStopActionRunsWhenAllAreGone) {
    ParticleEmitter* keep = Make(10);
    ParticleEmitter* disable = Make(10);
    ParticleEmitter* destroy = Make(10);
    disable->stopAction = StopAction::Disable;
    destroy->stopAction = StopAction::Destroy;
    for (ParticleEmitter* e : {keep, disable, destroy}) {
        e->lifetime = {0.5f, 0.5f};
        e->duration = 0.1f;  // a burst, then nothing more to emit
    }
    // The object behind this emitter is destroyed during the frames below, so the raw pointer must
    // not be used afterwards. The Ref turns false instead.
    Ref<ParticleEmitter> destroyed(destroy);

    // 29 frames are 0.483 s, just short of the 0.5 s lifetime; three more make 0.533 s, just past
    // it.
    t.Frames(29);
    EXPECT_EQ(keep->particles().size(), 10u);
    EXPECT_TRUE(keep->IsAlive());
    t.Frames(3);
    EXPECT_TRUE(keep->particles().empty());
    EXPECT_FALSE(keep->IsAlive());
    EXPECT_TRUE(keep->gameObject().activeSelf());
    EXPECT_FALSE(disable->gameObject().activeSelf());
    EXPECT_FALSE(destroyed);
}

TEST_F(ParticleEmitterTest, ParticlesLeaveAlongTheObjectsAxisAndFallWithGravity) {
    struct Case {
        float objectRotation, angle;
        Vec2 direction;
    };
    // The object's rotation and the emitter's angle add up: 90 + 90 = 180 degrees, which points to
    // (-1, 0).
    for (Case c :
         {Case{0, 0, {1, 0}}, Case{0, 90, {0, 1}}, Case{180, 0, {-1, 0}}, Case{90, 90, {-1, 0}}}) {
        SCOPED_TRACE(c.objectRotation + c.angle);
        ParticleEmitter* e = Make(1);
        e->transform().localRotation = c.objectRotation;
        e->angle = c.angle;
        // Without spread and with equal speed limits nothing is left to chance, so the velocity
        // can be compared exactly.
        e->spread = 0;
        e->speed = {2, 2};
        t.Frames(1);
        Vec2 v = e->particles().at(0).velocity;
        EXPECT_NEAR(v.x, c.direction.x * 2, 1e-4);
        EXPECT_NEAR(v.y, c.direction.y * 2, 1e-4);
        e->gameObject().SetActive(false);
    }

    ParticleEmitter* falling = Make(1);
    falling->speed = {0, 0};
    falling->gravity = {0, -10};
    t.Frames(61);  // born on the first frame, then one second
    const Particle& p = falling->particles().at(0);
    EXPECT_NEAR(p.velocity.y, -10, 1e-3);
    // Adding up 60 frame steps instead of integrating can miss -5 by about 10 × (1/60) / 2 =
    // 0.083, which the tolerance allows.
    EXPECT_NEAR(p.position.y, -5, 0.1) << "half g t²";

    ParticleEmitter* slowed = Make(1);
    slowed->speed = {4, 4};
    slowed->spread = 0;
    slowed->drag = 1;
    t.Frames(31);
    // Drag 1 over half a second leaves about e^-0.5 = 0.61 of the speed, roughly 2.4, so the limit
    // of 2.6 holds.
    EXPECT_LT(slowed->particles().at(0).velocity.x, 4 * 0.65f);
}

TEST_F(ParticleEmitterTest, BurstsWhereTheObjectIsAfterItWasPlacedAndFreezesWhilePaused) {
    ParticleEmitter* e = Make(3);
    e->transform().localPosition = {4, 2, 0};  // placed after creation, as a copied template is
    t.Frames(1);
    ASSERT_EQ(e->particles().size(), 3u);
    EXPECT_NEAR(e->particles()[0].position.x, 4, 1e-4);

    e->speed = {1, 1};
    e->Emit(1);
    // Emitted after the last running frame and then frozen, the new particle must still have age
    // zero ten frames later.
    t.world.time.timeScale = 0;
    Vec2 before = e->particles().back().position;
    t.Frames(10);
    EXPECT_EQ(e->particles().back().position, before);
    EXPECT_FLOAT_EQ(e->particles().back().age, 0);
}

TEST_F(ParticleEmitterTest, DrawsEachParticleWithItsSizeColourAndOrder) {
    RecordingRenderer renderer;
    t.world.AddSystem(&renderer);
    ParticleEmitter* e = Make(4);
    e->sprite.assetName = "spark";
    e->sortingOrder = 20;
    e->lifetime = {1, 1};
    e->startSize = {2, 2};
    e->endSize = 0.5f;
    e->startColor = {1, 1, 1, 1};
    e->endColor = {1, 0, 0, 0};
    t.Frames(1);  // born
    // Drops the draws of the birth frame, so that what remains is exactly 4 particles × 30 frames.
    renderer.drawn.clear();
    t.Frames(30);  // half their life
    ASSERT_EQ(renderer.drawn.size(), 4u * 30);
    const DrawCommand& d = renderer.drawn.back();
    EXPECT_EQ(d.texture, renderer.FindSprite("spark").id);
    EXPECT_EQ(d.sortingOrder, 20);
    // At half life the size factor is midway between 1 and 0.5, which is 0.75, and the start size
    // of 2 becomes 1.5. Alpha and green are midway between 1 and 0.
    EXPECT_NEAR(d.scale.x, 2 * 0.75f, 1e-3);
    EXPECT_NEAR(d.color.a, 0.5f, 1e-3);
    EXPECT_NEAR(d.color.g, 0.5f, 1e-3);
    // The renderer is a local variable, so the world must let go of it before the scope ends.
    t.world.RemoveSystem(&renderer);
}

}  // namespace
}  // namespace vh
