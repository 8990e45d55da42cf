/*
 * Runs a particle emitter through a burst and then steady emission, counting live particles after
 * fixed numbers of steps, and compares the engine's random state with that of an equally seeded
 * engine without particles.
 */
#include <gtest/gtest.h>

#include "Harness.h"
#include "platform/render/Particles.h"

namespace ka {
namespace {

TEST(Particles, BurstIsCappedLivesItsLifetimeAndLeavesTheGameRandomAlone) {
    test::Harness withParticles(7), without(7);
    Particles* emitter = nullptr;
    withParticles.build([&](Scene& s) {
        emitter = &s.createObject("Sparks").addComponent<Particles>();
        emitter->emitting = false;
        emitter->maxParticles = 50;
        emitter->lifetime = 0.5f;
    });
    emitter->burst(80);
    EXPECT_EQ(emitter->aliveCount(), 50);

    withParticles.steps(20);  // 0.4 s
    EXPECT_EQ(emitter->aliveCount(), 50);
    // 30 steps of 0.02 s make 0.6 s, past the lifetime of 0.5 s.
    withParticles.steps(10);
    EXPECT_EQ(emitter->aliveCount(), 0);

    emitter->emitting = true;
    emitter->rate = 100;
    withParticles.steps(10);  // 0.2 s at 100 per second
    EXPECT_NEAR(emitter->aliveCount(), 20, 1);

    // The other engine takes the same 40 steps, so equal next numbers mean the particles drew none
    // from the engine's generator.
    without.steps(40);
    EXPECT_EQ(withParticles.engine().random().range(0, 1 << 30), without.engine().random().range(0, 1 << 30));
}

}  // namespace
}  // namespace ka
