/*
 * Checks what a weapon's contact does to health, to the part it hits, to the opponent's torso and
 * to the weapon's owner. Most tests build a fixed scene around one tagged target, call
 * contactBegin() by hand through strike(), read the damage at once and then run a physics step to
 * turn the queued pushes into velocity. Parameter tables cover the tag, the holder and the side.
 * The last test instead lets physics bring a blade into a complete fighter.
 */
#include "fighter/CollisionWeapon.h"

#include <gtest/gtest.h>

#include <string>
#include "HitRig.h"
#include "content/FighterPrefab.h"
#include "fighter/Equilibre.h"
#include "fighter/PlayerDirection.h"
#include "fighter/skinad.h"
#include "platform/services/SilentServices.h"
#include "state/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudio.h"
#include "platform/render/Particles.h"
#include "state/barre.h"

namespace ka {
namespace {

constexpr float kDamage = 0.3f;
constexpr float kDt = 0.02f;
// The contact point lies this far in +x from the weapon's origin.
constexpr Vec2 kPoint{0.5f, 0};

// A weapon body at the origin with distinct knock-back factors per tag, the opponent's bar, a
// part to hit far enough away that only the pushes move it, and the opponent's torso.
class CollisionWeaponTest : public ::testing::Test {
protected:
    void build(const std::string& tag) {
        h.build([&](Scene& s) {
            s.createObject("SoundEffect").addComponent<AudioSource>();
            bar = &s.createObject("BarreGauche").addComponent<barre>();
            // Disabled, the bar serves as a plain holder of Hp, which starts at 1 and which the
            // tests read directly.
            bar->setEnabled(false);
            torso = &test::floatingPart(s, "Corps", "membre", 8, {0, -5});
            target = &test::floatingPart(s, "Cible", tag, 8, {0, 5});
            GameObject& bout = s.createObject("bout2");
            fighter = &bout.addComponent<PlayerDirection>();
            // Disabled as well: the tests write AI, IsHuman and Level on it and read stunBras
            // back.
            fighter->setEnabled(false);
            sparks = &s.createObject("Impact");
            sparks->addComponent<Particles>().emitting = false;
            sparks->setActive(false);

            weaponBody = &test::floatingPart(s, "Lame", "arme", 12, {0, 0});
            weapon = &weaponBody->gameObject().addComponent<CollisionWeapon>();
            weapon->DAMAGE = kDamage;
            weapon->AutreJoueur = bar;
            weapon->CorpsDeAutreStick = torso;
            weapon->PlayerBout = &bout;
            weapon->collision = sparks;
            weapon->chocpowerWeapon = 2;
            weapon->chocpowerTete = 3;
            weapon->chocpowerMember = 4;
            weapon->chocpowerSmallMember = 5;
            // A single zero sample is enough, since plays() counts how many sounds were started
            // and nothing listens to them.
            weapon->CoupArme = std::make_shared<AudioClip>("CoupArme", std::vector<float>{0});
            weapon->CoupArme2 = std::make_shared<AudioClip>("CoupArme2", std::vector<float>{0});
            weapon->CoupArme3 = std::make_shared<AudioClip>("CoupArme3", std::vector<float>{0});
            weapon->CoupCorps = std::make_shared<AudioClip>("CoupCorps", std::vector<float>{0});
        });
        h.steps(1);
    }

    // The weapon moving at this speed begins touching the part at these points.
    void strike(float speed, std::initializer_list<Vec2> points = {kPoint}) {
        weaponBody->setVelocity({speed, 0});
        weapon->contactBegin(test::touching(*target, points));
    }

    // The velocity a body gained from this step's pushes.
    Vec2 pushed(RigidBody& body) {
        // Clearing the velocity leaves just what this step adds. It must run after strike(), whose
        // pushes wait for the next step. A part of mass 1 pushed by 90 gains 90 × 0.02 = 1.8.
        body.setVelocity({});
        h.steps(1);
        return body.velocity();
    }

    // The cast to a reference throws if the engine runs with another audio backend.
    int plays() { return static_cast<int>(dynamic_cast<SilentAudio&>(h.engine().audio()).plays().size()); }

    test::Harness h;
    barre* bar = nullptr;
    RigidBody* torso = nullptr;
    RigidBody* target = nullptr;
    RigidBody* weaponBody = nullptr;
    PlayerDirection* fighter = nullptr;
    GameObject* sparks = nullptr;
    CollisionWeapon* weapon = nullptr;
};

// One row for a tag and speed. With kDamage 0.3 a head blow costs 0.25, a limb 0.15 and a weak
// point 0.2; a weapon or the ground costs nothing. A limb blow also pushes the opponent's torso,
// 1.5 times as hard as the limb. The weapon row has no 0.5 in its push, because a clash uses the
// direction to the point without its length.
struct Blow {
    const char* tag;
    float speed;
    float hpLoss;
    // Velocity gained in one step by the part (mass 1) and by the opponent's torso.
    float partPush;
    float torsoPush;
};

class BlowByTag : public CollisionWeaponTest, public ::testing::WithParamInterface<Blow> {};

// Body pushes grow with the distance d from the weapon's origin: d × strength × factor.
INSTANTIATE_TEST_SUITE_P(
    Tags, BlowByTag,
    ::testing::Values(Blow{"tete", 3, kDamage / 1.2f, 0.5f * 60 * 3 * kDt, 0},
                      Blow{"membre", 3, kDamage * 0.5f, 0.5f * 20 * 4 * kDt, 1.5f * 0.5f * 20 * 4 * kDt},
                      Blow{"membre", 20, kDamage * 0.5f, 0.5f * 40 * 4 * kDt, 1.5f * 0.5f * 40 * 4 * kDt},
                      Blow{"pointfaible", 3, kDamage / 1.5f, 0.5f * (155.0f / 3) * 5 * kDt, 0},
                      Blow{"arme", 3, 0, 60 * 2 * kDt, 0},
                      Blow{"sol", 3, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.tag) + "_speed" + std::to_string(int(info.param.speed)); });

TEST_P(BlowByTag, TakesTheTagsShareOfTheDamageAndPushesWithTheWeaponsOwnSpeed) {
    const Blow& b = GetParam();
    build(b.tag);
    strike(b.speed);
    // Read before any step, since the damage is taken inside contactBegin() itself.
    EXPECT_NEAR(bar->Hp, 1 - b.hpLoss, 1e-6f);
    // pushed() clears the target alone, so the torso is cleared here, before the step that applies
    // both pushes.
    torso->setVelocity({});
    Vec2 part = pushed(*target);
    EXPECT_NEAR(part.x, b.partPush, 1e-4f);
    EXPECT_NEAR(part.y, 0, 1e-6f);
    EXPECT_NEAR(torso->velocity().x, b.torsoPush, 1e-4f);
}

// After a full contact: 5 steps of nothing, steps 6 to 10 damage without pushing or restarting
// the cooldowns, step 11 is full again and restarts both.
TEST_F(CollisionWeaponTest, CooldownWindowsAfterAFullContact) {
    build("tete");
    strike(3);
    std::string damaged, pushes;
    // Each round first runs a step, which shows the push of the strike before it, and then strikes
    // again. So the damage string covers steps 1 to 17, but the push string covers the strikes of
    // steps 1 to 16.
    for (int step = 1; step <= 17; ++step) {
        Vec2 push = pushed(*target);
        // The push seen in step 1 belongs to the opening strike, so it is left out.
        if (step > 1) pushes += push.length() > 0 ? 'P' : '.';
        float before = bar->Hp;
        strike(3);
        damaged += bar->Hp < before ? 'D' : '.';
    }
    // Eight head blows of 0.25, the opening one included, bring Hp from 1 down to -1. The later D
    // marks therefore need Hp to keep falling below zero; a clamp at zero would turn them into
    // dots.
    EXPECT_EQ(damaged, ".....DDDDDD.....D");
    EXPECT_EQ(pushes, "..........P.....");
}

TEST_F(CollisionWeaponTest, ClashAtSpeed10WithTwoPointsRecoilsTheOwnerBy40AndPushesBy80Twice) {
    build("arme");
    strike(10, {kPoint, Vec2{1, 0}});
    // The field ends with the last point's recoil and not with a sum over the points.
    EXPECT_FLOAT_EQ(fighter->stunBras, 40) << "the second point's recoil: (110 - 30) / 2";
    EXPECT_FLOAT_EQ(bar->Hp, 1) << "a clash does no damage";
    EXPECT_EQ(plays(), 2);
    EXPECT_TRUE(sparks->activeSelf());
    // The second point is at (1, 0), so a moved effect would show up here.
    EXPECT_EQ(sparks->transform().position().xy(), kPoint) << "a shown effect stays where it was shown";
    EXPECT_GT(sparks->getComponent<Particles>()->aliveCount(), 0);
    // The points lie 0.5 and 1 away yet push equally, which gives 2 × 80 × 2 × 0.02 = 6.4 in all.
    EXPECT_NEAR(pushed(*target).x, 2 * 80 * 2 * kDt, 1e-4f) << "unit(d) × 80 × chocpowerWeapon at each point";
}

TEST_F(CollisionWeaponTest, OnePointClashRecoilsFromTheUncappedStrength) {
    build("arme");
    strike(10);
    // A lone point leaves 50, against 40 when a second one follows, while the push per point is 80
    // in both tests.
    EXPECT_FLOAT_EQ(fighter->stunBras, 50);
    EXPECT_NEAR(pushed(*target).x, 80 * 2 * kDt, 1e-4f);
}

struct Holder {
    const char* name;
    bool ai;
    // Written to IsHuman, which is true for a duel fighter even when the computer plays it and
    // false for a creature.
    bool duelFighter;
    int level;
    float share;
};

class BlowByHolder : public CollisionWeaponTest, public ::testing::WithParamInterface<Holder> {};

// A computer duel fighter pulls its blows the more, the lower its level; a human, a creature and
// the strongest computer deal the weapon's whole damage.
INSTANTIATE_TEST_SUITE_P(Holders, BlowByHolder,
                         ::testing::Values(Holder{"Human", false, true, 1, 1}, Holder{"Level9", true, true, 9, 1},
                                           Holder{"Level5", true, true, 5, 0.5f},
                                           Holder{"Level1", true, true, 1, 0.25f},
                                           Holder{"Creature", true, false, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BlowByHolder, ALimbBlowTakesTheHoldersShareOfTheDamage) {
    const Holder& c = GetParam();
    build("membre");
    fighter->AI = c.ai;
    fighter->IsHuman = c.duelFighter;
    fighter->Level = c.level;
    strike(3);
    // At level 5 the loss is 0.3 × 0.5 × 0.5 = 0.075, so Hp ends at 0.925; at level 1 it ends at
    // 0.9625.
    EXPECT_NEAR(bar->Hp, 1 - kDamage * 0.5f * c.share, 1e-6f);
}

// Layer 8 is a blue body and layer 11 a red one. A weapon with neither side set does not hurt the
// blue body it is tried on.
struct SideCase {
    bool blue, red;
    int layer;
    bool hurts;
};

class SideFilter : public CollisionWeaponTest, public ::testing::WithParamInterface<SideCase> {};

INSTANTIATE_TEST_SUITE_P(Sides, SideFilter,
                         ::testing::Values(SideCase{true, false, 11, true}, SideCase{true, false, 8, false},
                                           SideCase{false, true, 8, true}, SideCase{false, true, 11, false},
                                           SideCase{false, false, 8, false}),
                         [](const auto& info) {
                             const SideCase& c = info.param;
                             // Weapon and layer together give the five cases distinct names, which
                             // the test framework requires within a suite.
                             std::string weapon = c.blue ? "BlueWeapon" : c.red ? "RedWeapon" : "UnsidedWeapon";
                             return weapon + (c.layer == 8 ? "OnBlueBody" : "OnRedBody");
                         });

TEST_P(SideFilter, AnEnemyOnlyWeaponHurtsOnlyTheOtherSidesBodyLayer) {
    const SideCase& c = GetParam();
    build("tete");
    target->gameObject().setLayer(c.layer);
    weapon->AttackOnlyEnnemy = true;
    // The side comes from these flags: the weapon stays on layer 12 in every case, yet the outcome
    // changes.
    weapon->BlueObject = c.blue;
    weapon->RedObject = c.red;
    strike(3);
    EXPECT_EQ(bar->Hp < 1, c.hurts);
}

}  // namespace
}  // namespace ka

namespace ka {
namespace {

// A real blue fighter with a skinad on every part, and a blade thrown at its head.
TEST(CollisionWeaponScene, ABladeThrownAtTheHeadTakesTheHeadShareAndKnocksTheTorsoOut) {
    test::Harness h;
    h.engine().setServices(std::make_unique<SilentServices>());
    FighterParts blue;
    barre* bar = nullptr;
    RigidBody* blade = nullptr;
    h.build([&](Scene& s) {
        s.createObject("GameManager").addComponent<GameManager>();
        s.createObject("SoundEffect").addComponent<AudioSource>();
        blue = buildFighter(s, FighterSide::blue(), {0, 0});
        bar = &s.createObject("BarreGauche").addComponent<barre>();
        bar->setEnabled(false);
        // Starting 3 units to the left at head height, with no other part in the plan of the test,
        // the blade covers 40 × 0.02 = 0.8 units a step at its launch speed.
        blade = &test::floatingPart(s, "Lame", "arme", 12, {-3, blue.head->position().y});
        auto& weapon = blade->gameObject().addComponent<CollisionWeapon>();
        weapon.DAMAGE = kDamage;
        weapon.AutreJoueur = bar;
        weapon.chocpowerTete = 1;
    });
    blade->setMass(3);
    h.steps(1);
    blade->setVelocity({40, 0});
    // The loop below ends at the first loss of health, so a single blow is measured. If the blade
    // misses, it gives up after 20 steps and the Hp check fails.
    int steps = 0;
    while (bar->Hp == 1 && steps++ < 20) h.steps(1);
    EXPECT_NEAR(bar->Hp, 1 - kDamage / 1.2f, 1e-6f);
    EXPECT_GT(blue.head->velocity().x, 0) << "pushed away from the blade";
    for (RigidBody* torso : {blue.upperTorso, blue.lowerTorso}) {
        EXPECT_GT(torso->gameObject().getComponent<Equilibre>()->stun, 100) << torso->gameObject().name;
    }
    // Fatal when unset, because the next line calls it.
    ASSERT_TRUE(barre::fighterBodyParts);
    EXPECT_EQ(barre::fighterBodyParts(h.scene()).size(), 11u) << "every part a knock-out freezes";
}

}  // namespace
}  // namespace ka
