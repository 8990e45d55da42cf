/*
 * Checks what a body part does when it is touched: a weapon hit stuns or knocks out, pressing
 * against a fighter's body moves it to another layer for a while, and a creature's touch bites.
 * SetUp builds a small scene, the tests hand made-up contacts straight to contactBegin, and the
 * harness then runs the steps in which the counts fall. Results are read from the balances, the
 * bar, the layer and the controller.
 */
#include "fighter/skinad.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include "HitRig.h"
#include "fighter/Equilibre.h"
#include "fighter/PlayerDirection.h"
#include "platform/services/SilentServices.h"
#include "state/GameManager.h"
#include "state/barre.h"

namespace ka {
namespace {

// The blue fighter's two torso segments, tilted so that their balance shows, its head with a
// skinad, a weapon body, a red body part and the blue bar.
class skinadTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.engine().setServices(std::make_unique<SilentServices>());
        h.build([&](Scene& s) {
            game = &s.createObject("GameManager").addComponent<GameManager>();
            for (const char* name : {"Corps", "Corps 2"}) {
                // "Corps" has 5 letters, so name[5] is its closing zero and the segment goes to y
                // = 3; in "Corps 2" name[5] is the space, which puts that one at y = -3.
                RigidBody& torso = test::floatingPart(s, name, "membre", 8, {0, name[5] ? -3.0f : 3.0f});
                torso.transform().setRotation(20);
                balances.push_back(&torso.gameObject().addComponent<Equilibre>());
            }
            bar = &s.createObject("BarreGauche").addComponent<barre>();
            // A disabled behaviour gets no steps, so Hp and TimeRecord change through the contacts
            // alone.
            bar->setEnabled(false);
            head = &test::floatingPart(s, "Tete", "tete", 8, {5, 0});
            part = &head->gameObject().addComponent<skinad>();
            part->JoueurVIe = bar;
            blade = &test::floatingPart(s, "Lame", "arme", 12, {10, 0});
            redArm = &test::floatingPart(s, "BrasBas", "membre", 11, {-10, 0});
        });
        // One step lets the start hooks run before a test sends its first contact.
        h.steps(1);
    }

    test::Harness h;
    GameManager* game = nullptr;
    std::vector<Equilibre*> balances;
    barre* bar = nullptr;
    RigidBody* head = nullptr;
    skinad* part = nullptr;
    RigidBody* blade = nullptr;
    RigidBody* redArm = nullptr;
};

TEST_F(skinadTest, AWeaponAtRelativeSpeed10KnocksBothTorsoSegmentsOutFor27Steps) {
    // The relative velocity {6, 8} has length 10.
    part->contactBegin(test::touching(*blade, {{5, 0}}, {6, 8}));
    for (Equilibre* balance : balances) EXPECT_FLOAT_EQ(balance->stun, 130);
    // Read after the hit but before a step, as the angle that a limp segment must hold for 27
    // steps; by the end of the 28th it has to fall by more than 0.5.
    float tilt = balances[0]->transform().rotation();
    h.steps(27);
    for (Equilibre* balance : balances) {
        EXPECT_NEAR(balance->transform().rotation(), tilt, 1e-3f) << balance->gameObject().name << " kept limp";
        EXPECT_LT(balance->stun, 1);
    }
    h.steps(1);
    for (Equilibre* balance : balances) EXPECT_LT(balance->transform().rotation(), tilt - 0.5f) << "balance back";
}

TEST_F(skinadTest, ANonWeaponTouchLeavesTheBalanceAlone) {
    // Same velocity as in the weapon test, so the body that touches is what makes the difference.
    part->contactBegin(test::touching(*redArm, {{5, 0}}, {6, 8}));
    for (Equilibre* balance : balances) EXPECT_FLOAT_EQ(balance->stun, 0);
}

struct Pressing {
    bool twoPlayerSurvival;
    int ownLayer;
    // Differs from ownLayer in the third case, where a part from layer 11 comes back on layer 8.
    int returnsTo;
};

class Invulnerability : public skinadTest, public ::testing::WithParamInterface<Pressing> {};

INSTANTIATE_TEST_SUITE_P(Modes, Invulnerability,
                         ::testing::Values(Pressing{false, 8, 8}, Pressing{false, 11, 11}, Pressing{true, 11, 8}),
                         [](const auto& info) {
                             // GoogleTest needs a unique name without spaces for each case; these
                             // come out as DuelBlue, DuelRed and TwoPlayerSurvivalRed.
                             const Pressing& c = info.param;
                             return std::string(c.twoPlayerSurvival ? "TwoPlayerSurvival" : "Duel") +
                                    (c.ownLayer == 8 ? "Blue" : "Red");
                         });

// Each press against a fighter's body adds 20 steps; at 70 the part leaves the fighters' layers
// until the count runs out.
TEST_P(Invulnerability, FourPressesInOneStepMoveThePartToLayer20For79Steps) {
    const Pressing& c = GetParam();
    game->TwoPlayerSurvival = c.twoPlayerSurvival;
    part->gameObject().setLayer(c.ownLayer);
    part->layer = c.ownLayer;
    for (int press = 1; press <= 4; ++press) {
        part->contactBegin(test::touching(*redArm, {{5, 0}}));
        EXPECT_EQ(part->gameObject().layer(), press < 4 ? c.ownLayer : 20) << "press " << press;
    }
    // The count equals the steps still to run: after 78 the part is on layer 20, and the 79th puts
    // it back.
    EXPECT_EQ(part->invincib, 79);
    h.steps(78);
    EXPECT_EQ(part->gameObject().layer(), 20);
    h.steps(1);
    EXPECT_EQ(part->gameObject().layer(), c.returnsTo);
}

// A survival creature part: limp on a hard enough weapon hit while its controller runs, removed
// 100 steps later, put back for reuse.
class CreaturePart : public skinadTest {
protected:
    // The base comes first because the creature uses its bar and the tests use its blade.
    void SetUp() override {
        skinadTest::SetUp();
        h.build([&](Scene& s) {
            creature = &s.createObject("Ennemi");
            GameObject& bout = s.createObject("boutAi", &creature->transform());
            controller = &bout.addComponent<PlayerDirection>();
            body = &test::floatingPart(s, "CorpsAi", "membre", 11, {20, 0}, &creature->transform());
            // Set inside the builder, before the hooks run; the removal test expects the part back
            // at this place.
            body->transform().setLocalPosition(Vec2{0, 0.8f});
            ai = &body->gameObject().addComponent<skinad>();
            ai->AiPart = true;
            ai->Player1 = true;
            ai->AIParent = creature;
            ai->AIAllBody = creature;
            ai->BoutAi = &bout;
            ai->FollowPlayer1 = controller;
            ai->JoueurVIe = bar;
            ai->BonusScore = 2;
        });
    }

    GameObject* creature = nullptr;
    PlayerDirection* controller = nullptr;
    RigidBody* body = nullptr;
    skinad* ai = nullptr;
};

TEST_F(CreaturePart, AHardBlowKnocksItOutScoresAndRemovesItAfter100Steps) {
    ai->contactBegin(test::touching(*blade, {{20, 0}}, {5, 0}));
    EXPECT_TRUE(controller->enabled()) << "relative speed 5 is below ImpactPower";
    ai->contactBegin(test::touching(*blade, {{20, 0}}, {20, 0}));
    EXPECT_FALSE(controller->enabled());
    EXPECT_EQ(ai->Desactive, 100);
    EXPECT_FLOAT_EQ(bar->TimeRecord, 3) << "1 + BonusScore";
    ai->contactBegin(test::touching(*blade, {{20, 0}}, {20, 0}));
    EXPECT_FLOAT_EQ(bar->TimeRecord, 3) << "a limp creature scores once";

    // Moved away from its built place, so that the position check after the removal proves a
    // reset.
    body->transform().setLocalPosition(Vec2{1, 2});
    h.steps(99);
    EXPECT_TRUE(creature->activeSelf());
    h.steps(1);
    EXPECT_FALSE(creature->activeSelf());
    EXPECT_TRUE(controller->enabled()) << "ready for reuse";
    EXPECT_EQ(body->transform().localPosition().xy(), (Vec2{0, 0.8f}));
    EXPECT_EQ(ai->Desactive, -5);
}

TEST_F(CreaturePart, NoScoreOnceThePlayerIsDown) {
    // With an empty bar the blow still knocks the creature out, but TimeRecord has to stay at 0.
    bar->Hp = 0;
    ai->contactBegin(test::touching(*blade, {{20, 0}}, {20, 0}));
    EXPECT_FALSE(controller->enabled());
    EXPECT_FLOAT_EQ(bar->TimeRecord, 0);
}

TEST_F(CreaturePart, ALivingCreatureBitesTheBlueFighter) {
    GameObject* perso = nullptr;
    RigidBody* shin = nullptr;
    h.build([&](Scene& s) {
        perso = &s.createObject("Perso");
        shin = &test::floatingPart(s, "Jambe", "membre", 8, {25, 0}, &perso->transform());
    });
    ai->contactBegin(test::touching(*shin, {{22, 0}}));
    EXPECT_FLOAT_EQ(bar->Hp, 1 - skinad::kBite);
    // Switched off by hand, so the creature is limp without a weapon blow.
    controller->setEnabled(false);
    ai->contactBegin(test::touching(*shin, {{22, 0}}));
    EXPECT_FLOAT_EQ(bar->Hp, 1 - skinad::kBite) << "a limp creature does not bite";
}

}  // namespace
}  // namespace ka
