/*
 * Drives a growing trigger circle through its growth, its pause and its second growth. The harness
 * advances the steps, while the contacts are made by calling triggerEnter by hand, so the two
 * bodies may stand away from the ring.
 */
#include "fighter/explosion.h"

#include <gtest/gtest.h>
#include "HitRig.h"
#include "platform/physics/CircleCollider.h"

namespace ka {
namespace {

TEST(explosionTest, GrowsUntilItMeetsAFighterThenPausesAndGrowsOnWithoutACollider) {
    test::Harness h;
    explosion* wave = nullptr;
    CircleCollider* ring = nullptr;
    RigidBody *ground = nullptr, *fighter = nullptr;
    h.build([&](Scene& s) {
        GameObject& o = s.createObject("explosion");
        ring = &o.addComponent<CircleCollider>();
        ring->setTrigger(true);
        wave = &o.addComponent<explosion>();
        wave->taille = 1;
        ground = &test::floatingPart(s, "Sol", "sol", 10, {20, 0});
        fighter = &test::floatingPart(s, "Tete", "tete", 8, {-20, 0});
    });
    h.steps(3);
    EXPECT_FLOAT_EQ(wave->transform().localScale().x, 3);
    wave->triggerEnter(*ground->gameObject().getComponent<Collider>());
    EXPECT_FALSE(wave->STOP) << "only fighters stop it";
    wave->triggerEnter(*fighter->gameObject().getComponent<Collider>());
    EXPECT_TRUE(wave->STOP);
    EXPECT_FALSE(ring->enabled());
    // The scale still reads 3 after 199 paused steps and 4 after the 200th, so both edges of the
    // pause are held.
    h.steps(199);
    EXPECT_FLOAT_EQ(wave->transform().localScale().x, 3) << "paused";
    h.steps(1);
    EXPECT_FLOAT_EQ(wave->transform().localScale().x, 4);
}

}  // namespace
}  // namespace ka
