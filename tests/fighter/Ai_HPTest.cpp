/*
 * Checks what a creature does when a weapon or a fighter's limb touches it. SetUp builds a small
 * scene with a score bar, a blade, a shin and one creature wired to them, and the tests pass
 * contacts straight to contactBegin, so no real collision is needed. The results are read from the
 * bar's Hp and TimeRecord and from the creature's own state.
 */
#include "fighter/Ai_HP.h"

#include <gtest/gtest.h>
#include <memory>
#include "HitRig.h"
#include "fighter/PlayerDirection.h"
#include "platform/services/SilentServices.h"
#include "state/GameManager.h"
#include "state/barre.h"

namespace ka {
namespace {

class Ai_HPTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.engine().setServices(std::make_unique<SilentServices>());
        h.build([&](Scene& s) {
            s.createObject("GameManager").addComponent<GameManager>();
            bar = &s.createObject("Barre").addComponent<barre>();
            // The bar is switched off so that its own updates stay out of the test; the creature
            // still writes Hp and TimeRecord on it.
            bar->setEnabled(false);
            // Blade and shin float 10 units to either side of the creature, so contacts come from
            // the tests alone.
            blade = &test::floatingPart(s, "Lame", "arme", 9, {10, 0});
            shin = &test::floatingPart(s, "Jambe", "membre", 8, {-10, 0});
            RigidBody& body = test::floatingPart(s, "Bestiole", "Untagged", 11, {0, 0});
            controller = &body.gameObject().addComponent<PlayerDirection>();
            controller->speed = 6;
            // The creature is a single body, so the controller gets the same one both as the body
            // it moves and as its reference point.
            controller->rb = &body;
            controller->RelativeCorpsPoint = &body;
            deadEyes = &s.createObject("yeuxMort");
            creature = &body.gameObject().addComponent<Ai_HP>();
            creature->MouvementAi = controller;
            creature->yeuxMort = deadEyes;
            creature->JoueurVIe = bar;
        });
    }

    test::Harness h;
    barre* bar = nullptr;
    RigidBody* blade = nullptr;
    RigidBody* shin = nullptr;
    PlayerDirection* controller = nullptr;
    GameObject* deadEyes = nullptr;
    Ai_HP* creature = nullptr;
};

// Turning ticks come at 0.7 s and then every 0.4 s; the creature is gone on the fourth tick after
// it dies.
TEST_F(Ai_HPTest, AWeaponKillsItScoresAndItIsGoneOnTheFourthTick) {
    // The starting 6 plus one increase of 0.5. The references were set after addComponent, so the
    // enabling that raised the speed came once they were in place.
    EXPECT_FLOAT_EQ(controller->speed, 6.5f) << "each enable makes it faster";
    EXPECT_FALSE(deadEyes->activeSelf());
    h.steps(1);
    creature->contactBegin(test::touching(*blade, {{0, 0}}));
    creature->contactBegin(test::touching(*blade, {{0, 0}}));
    EXPECT_FLOAT_EQ(bar->TimeRecord, 1) << "a dying creature scores once";
    EXPECT_FALSE(controller->enabled());
    EXPECT_TRUE(deadEyes->activeSelf());
    // With the step before the contacts this makes 95 steps, 1.9 s, and the creature is still
    // there; 20 more reach 2.3 s, past the tick that removes it.
    h.steps(34 + 3 * 20);  // up to 1.9 s: the first and three more ticks
    EXPECT_TRUE(creature->gameObject().activeSelf());
    h.steps(20);
    EXPECT_FALSE(creature->gameObject().activeSelf());
    EXPECT_TRUE(Log::contains("AI collision"));
}

TEST_F(Ai_HPTest, TouchingTheFighterHurtsItWithoutScoring) {
    creature->contactBegin(test::touching(*shin, {{0, 0}}));
    EXPECT_FLOAT_EQ(bar->Hp, 1 - Ai_HP::kTouchDamage);
    EXPECT_FLOAT_EQ(bar->TimeRecord, 0);
    EXPECT_TRUE(creature->HasTouch);
}

}  // namespace
}  // namespace ka
