// The blood and impact effects as the spear places them: along its flight, gone long
// before the spear removes the effect (12 s later).
#include <gtest/gtest.h>

#include "engine/particles/particle_emitter.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/serial/scene_library.hpp"
#include "tests/support/test_world.hpp"

namespace vh {
namespace {

// Places each preset at three directions, measures its flight after one frame, then waits three
// seconds and expects its emitters to be finished.
TEST(ParticlePresetsTest, EffectsFlyAlongTheirDirectionAndEndWithinAFewSeconds) {
    test::TestWorld t{VORNHOLD_ASSETS_DIR};
    ParticleSystem system{t.world};
    t.world.AddSystem(&system);
    for (std::string name : {"BloodParticles", "ImpactParticles"}) {
        for (float direction : {0.f, 135.f, 250.f}) {
            SCOPED_TRACE(name + " at " + std::to_string(direction));
            GameObject* effect = Instantiate(t.library.PrefabByName(name), {3, 1, 10}, direction);
            ASSERT_TRUE(effect);
            t.Frames(1);
            std::vector<ParticleEmitter*> emitters;
            effect->GetComponentsInChildren(emitters);
            ASSERT_GE(emitters.size(), 3u);
            // Summing the velocities gives a mean direction in which faster particles weigh more,
            // and avoids averaging angles across the wrap at 180 degrees.
            Vec2 flight;
            for (ParticleEmitter* e : emitters) {
                EXPECT_FALSE(e->particles().empty()) << e->gameObject().name;
                for (const Particle& p : e->particles()) flight += p.velocity;
            }
            float mean = std::atan2(flight.y, flight.x) * kRadToDeg;
            // atan2 answers within ±180, so a flight along 250 comes back as -110. The remainder
            // of -110 - 250 = -360 is 0, as it should be.
            float off = std::remainder(mean - direction, 360.f);
            EXPECT_LT(std::abs(off), 30) << "mean flight at " << mean;
            t.Frames(3 * 60);
            // The emitter pointers are used once more here, so the effect is destroyed only after
            // this check.
            for (ParticleEmitter* e : emitters) EXPECT_FALSE(e->IsAlive()) << e->gameObject().name;
            t.world.Destroy(effect);
        }
    }
    EXPECT_FALSE(t.LogContains("unknown")) << "every field of the presets is known";
    t.world.RemoveSystem(&system);
}

}  // namespace
}  // namespace vh
