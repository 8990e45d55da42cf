/*
 * Puts blue and red on the fight scene with the portal gun in blue's hands and steps them through
 * its two portals. The fixture sets the portals by hand; a passage test then waits for the entry
 * portal to report that it is carrying, checks the carried state, and steps on to the release. A
 * carried fighter has its colliders off and its rotation frozen, so collider counts taken before
 * the entry are compared afterwards. Recovery counters on the portals decide when the next passage
 * is possible. The last test fires the portals from the gun instead.
 */
#include "weapons/mechanics/Portal.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>
#include "FightScene.h"
#include "content/GameLayers.h"
#include "fighter/LeftJoystick.h"
#include "fighter/PlayerDirection.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/UiImage.h"
#include "weapons/mechanics/PortalGun.h"
#include "weapons/mechanics/teleportable.h"

namespace ka {
namespace {

using test::FightScene;

// Blue holds the portal gun on the real fight scene; its two portals are placed by hand.
class PortalFight : public FightScene {
public:
    PortalFight() : FightScene(16, 1) {
        gun = scene().findComponent<PortalGun>();
        entry = gun->SuperBullet1->getComponent<Portal>();
        exit = gun->SuperBullet2->getComponent<Portal>();
        // Past the start-up's freeze: the fighters stand on the floor.
        h.steps(40);
    }

    // Velocity is cleared so that a portal with speed left over does not drift away from where the
    // test put it.
    static void place(Portal& portal, Vec2 at) {
        portal.gameObject().transform().setPosition(Vec3{at, 0});
        portal.gameObject().setActive(true);
        portal.gameObject().getComponent<RigidBody>()->setVelocity({});
    }
    std::vector<RigidBody*> bodies(const FighterSide& side) {
        return scene().find(side.root)->getComponentsInChildren<RigidBody>();
    }
    std::vector<Collider*> colliders(const FighterSide& side) {
        return scene().find(side.root)->getComponentsInChildren<Collider>();
    }
    int enabledColliders(const FighterSide& side) {
        int n = 0;
        for (Collider* c : colliders(side)) n += c->enabled();
        return n;
    }
    // Any of the fighter's bodies whose centre lies inside the arena.
    std::string insideSolid(const FighterSide& side) {
        // Tests body centres against the ground layer alone, so a limb that merely overlaps the
        // arena's edge passes. An empty string means none is inside; otherwise the name tells
        // which body failed.
        for (RigidBody* b : bodies(side)) {
            if (h.engine().physics().overlapPoint(b->position(), 1u << layer::kGround)) return b->gameObject().name;
        }
        return "";
    }
    // x is in raw stick units, so a full push is kMaxInput, and the stick stays pushed until lift
    // is called.
    void walkBlue(float x) {
        auto* controller = scene().find(FighterSide::blue().controlPoint)->getComponent<PlayerDirection>();
        hold(*controller->leftJoystick, {x, 0});
    }

    PortalGun* gun = nullptr;
    Portal* entry = nullptr;
    Portal* exit = nullptr;
};

struct ExitCase {
    const char* name;
    // Where the exit portal stands, from the blue torso.
    Vec2 exitFromTorso;
};
void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

class PortalPassage : public testing::TestWithParam<ExitCase> {};

TEST_P(PortalPassage, AFighterWalkingInComesOutOfTheOtherWholeAndUpright) {
    PortalFight fight;
    const FighterSide blue = FighterSide::blue();
    const Vec2 torso = fight.torso(blue).position();
    const int colliders = fight.enabledColliders(blue);
    PortalFight::place(*fight.entry, torso + Vec2{3, 0});
    PortalFight::place(*fight.exit, torso + GetParam().exitFromTorso);
    fight.walkBlue(TouchJoystick::kMaxInput);
    int walked = 0;
    // carrying turns true within a step, so it is polled after each one. The cap of 100 turns a
    // missed portal into a failed assertion instead of an endless loop.
    while (!fight.entry->carrying() && walked < 100) {
        fight.h.steps(1);
        ++walked;
    }
    ASSERT_TRUE(fight.entry->carrying()) << "blue never reached the portal";
    // Lifted during the carry, or blue would walk on after the release and spoil the checks on its
    // stance and its distance from the exit.
    FightScene::lift(*fight.scene().find(blue.controlPoint)->getComponent<PlayerDirection>()->leftJoystick);
    // A portal too near the arena has been pushed out to its clearance.
    const Vec2 exitAt = fight.exit->transform().position().xy();
    EXPECT_EQ(fight.enabledColliders(blue), 0) << "carried without collisions";
    for (RigidBody* b : fight.bodies(blue)) {
        EXPECT_LT(distance(b->position(), exitAt), 0.01f) << b->gameObject().name << " collapsed onto the exit";
        EXPECT_TRUE(b->freezeRotation()) << b->gameObject().name;
    }
    EXPECT_EQ(fight.entry->TimeRecup, Portal::kFighterRecovery);
    EXPECT_EQ(fight.exit->TimeRecup, Portal::kFighterRecovery);

    // Let go in the ninth step after the entry.
    fight.h.steps(Portal::kCarrySteps - 2);
    EXPECT_TRUE(fight.entry->carrying());
    // The step that took blue in counts as the first of kCarrySteps. Another kCarrySteps - 2 have
    // run with blue still carried, so this one is the last and must let go.
    fight.h.steps(1);
    EXPECT_FALSE(fight.entry->carrying());
    EXPECT_EQ(fight.enabledColliders(blue), colliders) << "every collider back on, and only those";
    EXPECT_EQ(fight.insideSolid(blue), "") << "nothing comes out inside the arena";
    const float height = fighterHeight();
    for (RigidBody* b : fight.bodies(blue)) {
        EXPECT_FALSE(b->freezeRotation()) << b->gameObject().name;
        EXPECT_LT(distance(b->position(), fight.torso(blue).position()), height) << b->gameObject().name << " apart";
    }
    // Half a second later it stands: head over torso, torso near upright.
    fight.h.steps(25);
    EXPECT_EQ(fight.insideSolid(blue), "");
    Vec2 head = fight.body(blue.head).position(), upper = fight.torso(blue).position();
    Vec2 lower = fight.body(blue.lowerTorso).position();
    // The tilt check below uses absolute differences and would accept a fighter on its head, so
    // the order of heights is checked first.
    EXPECT_GT(head.y, upper.y);
    EXPECT_GT(upper.y, lower.y);
    EXPECT_LT(std::abs(upper.x - lower.x), std::abs(upper.y - lower.y)) << "torso tilted past 45 degrees";
    EXPECT_LT(distance(upper, exitAt), height) << "it came out of the exit";
}

// Offsets are from the torso, and the entry stands 3 to its right, so the second exit is 11 to the
// right of the entry.
INSTANTIATE_TEST_SUITE_P(Exits, PortalPassage,
                         testing::Values(ExitCase{"HighInTheAir", {0, 6}}, ExitCase{"AcrossTheArena", {14, 0.5f}},
                                         ExitCase{"LowOverTheFloor", {8, -0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PortalRules, APortalWhosePartnerIsAwayLetsTheFighterWalkThroughAndLooksClosed) {
    PortalFight fight;
    const FighterSide blue = FighterSide::blue();
    PortalFight::place(*fight.entry, fight.torso(blue).position() + Vec2{2, 0});
    fight.exit->gameObject().setActive(false);
    fight.walkBlue(TouchJoystick::kMaxInput);
    for (int step = 0; step < 60; ++step) {
        fight.h.steps(1);
        ASSERT_FALSE(fight.entry->carrying());
    }
    EXPECT_TRUE(fight.entry->PortalFermer->activeSelf());
    EXPECT_GT(fight.torso(blue).position().x, fight.entry->transform().position().x) << "walked on past it";
}

TEST(PortalRules, OnlyTheFirstOfTwoFightersIsCarriedWithinFiftySteps) {
    PortalFight fight;
    const FighterSide blue = FighterSide::blue(), red = FighterSide::redSide();
    PortalFight::place(*fight.exit, fight.torso(blue).position() + Vec2{0, 6});
    PortalFight::place(*fight.entry, fight.torso(red).position());
    fight.h.steps(1);
    ASSERT_TRUE(fight.entry->carrying());
    EXPECT_EQ(fight.entry->ParentStick->name, red.root);
    fight.h.steps(Portal::kCarrySteps);
    // Blue is brought into the entry portal within its fifty steps: it stays where it is.
    fight.entry->gameObject().transform().setPosition(Vec3{fight.torso(blue).position(), 0});
    // Red's entry was kCarrySteps steps ago, so the portal has let go but is still recovering.
    // Colliders left on show that blue was not taken.
    fight.h.steps(5);
    EXPECT_FALSE(fight.entry->carrying());
    EXPECT_GT(fight.enabledColliders(blue), 0);
}

TEST(PortalRules, ATeleportableObjectPassesAloneKeepingItsSpeedAndBlocksOnlyThePartnerFor15Steps) {
    PortalFight fight;
    const Vec2 entryAt = fight.torso(FighterSide::blue()).position() + Vec2{0, 7};
    PortalFight::place(*fight.entry, entryAt);
    PortalFight::place(*fight.exit, entryAt + Vec2{10, 0});
    RigidBody* crate = nullptr;
    fight.h.build([&](Scene& s) {
        // A shot of blue's: on its weapon layer.
        GameObject& o = s.createObject("Crate");
        o.setLayer(layer::kBlueWeapon);
        o.addComponent<teleportable>();
        o.transform().setPosition(Vec3{entryAt + Vec2{-1.5f, 0}, 0});
        o.addComponent<BoxCollider>().setSize({0.4f, 0.4f});
        crate = &o.addComponent<RigidBody>();
        crate->setGravityScale(0);
        crate->setVelocity({10, 0});
    });
    // At 0.02 seconds a step the crate covers 10 * 0.24 = 2.4 units, from 1.5 before the entry to
    // about 0.9 beyond it. Without a passage it would end there, far short of the 9 demanded
    // below.
    fight.h.steps(12);
    EXPECT_GT(crate->position().x, entryAt.x + 9) << "came out of the partner";
    EXPECT_NEAR(crate->velocity().x, 10, 0.5f) << "with its speed";
    EXPECT_FALSE(crate->freezeRotation()) << "its constraints as they were";
    // The crate appears at the exit, so that portal is blocked, or it could send the crate
    // straight back. Its counter is checked as a range because steps have run since the passage.
    EXPECT_EQ(fight.entry->TimeRecup, 0);
    EXPECT_GT(fight.exit->TimeRecup, 0);
    EXPECT_LE(fight.exit->TimeRecup, Portal::kObjectRecovery);
}

TEST(PortalRules, AFighterLetGoAfterTheBoutEndedIsFrozenAndOneWhosePortalGoesOffIsLetGoAtOnce) {
    PortalFight fight;
    const FighterSide blue = FighterSide::blue(), red = FighterSide::redSide();
    PortalFight::place(*fight.exit, fight.torso(blue).position() + Vec2{0, 6});
    PortalFight::place(*fight.entry, fight.torso(blue).position());
    fight.h.steps(1);
    ASSERT_TRUE(fight.entry->carrying());
    // Switched on after the entry, so the bout ends while blue is being carried.
    GameManager::instance->_endMessage->gameObject().setActive(true);
    fight.h.steps(Portal::kCarrySteps - 1);
    ASSERT_FALSE(fight.entry->carrying());
    for (RigidBody* b : fight.bodies(blue)) {
        EXPECT_TRUE(b->freezeX() && b->freezeY() && b->freezeRotation()) << b->gameObject().name;
    }
    GameManager::instance->_endMessage->gameObject().setActive(false);

    const int colliders = fight.enabledColliders(red);
    // The entry would ignore red until its recovery from carrying blue has run out.
    fight.h.steps(Portal::kFighterRecovery);
    fight.entry->gameObject().transform().setPosition(Vec3{fight.torso(red).position(), 0});
    fight.h.steps(1);
    ASSERT_TRUE(fight.entry->carrying());
    // No step runs before the checks: switching the portal off must itself release the fighter and
    // restore its colliders.
    fight.entry->gameObject().setActive(false);
    EXPECT_EQ(fight.enabledColliders(red), colliders);
    for (RigidBody* b : fight.bodies(red)) EXPECT_FALSE(b->freezeRotation()) << b->gameObject().name;
}

TEST(PortalGunShots, ReleasesFireThePortalsInTurnAtMostOneEvery20StepsTakingOverAnOpenOne) {
    PortalFight fight;
    TouchJoystick& stick = *fight.gun->control.leftJoystick;
    // Both start switched off, so that a portal found active below must have come from a shot.
    fight.entry->gameObject().setActive(false);
    fight.exit->gameObject().setActive(false);
    std::vector<std::string> fired;
    // A release takes three steps: two with the stick held out, and one in which the gun sees it
    // lifted.
    auto release = [&] {
        FightScene::hold(stick, {TouchJoystick::kMaxInput, 0});
        fight.h.steps(2);
        FightScene::lift(stick);
        fight.h.steps(1);
    };
    fight.h.steps(FightScene::kWarmedUp);
    release();
    EXPECT_TRUE(fight.exit->gameObject().activeSelf()) << "the second portal goes first";
    EXPECT_FALSE(fight.entry->gameObject().activeSelf());
    EXPECT_EQ(fight.gun->control.Cooldown, 20);
    release();
    EXPECT_FALSE(fight.entry->gameObject().activeSelf()) << "no shot while the cooldown runs";
    // The refused release used up three of the 20 cooldown steps; these run out the rest.
    fight.h.steps(20);
    release();
    EXPECT_TRUE(fight.entry->gameObject().activeSelf());
    // Longer than the 20 steps of cooldown, and the turn has come round to the second portal,
    // which is still open.
    fight.h.steps(30);
    const Vec2 before = fight.exit->transform().position().xy();
    release();
    EXPECT_GT(distance(before, fight.exit->transform().position().xy()), 1.0f) << "the open portal is shot again";
    EXPECT_EQ(fight.scene().findAll<Portal>(true).size(), 2u) << "never a third portal";
}

}  // namespace
}  // namespace ka
