#include "weapons/mechanics/grappin.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include "FightScene.h"
#include "fighter/LeftJoystick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/render/Line.h"
#include "weapons/mechanics/RagdollCarry.h"

namespace ka {
namespace {

using test::FightScene;

// Blue holds the grapnel on the real fight scene; red stands with a sword across the floor.
class GrapnelFight : public FightScene {
public:
    GrapnelFight() : FightScene(3, 1) {}

    grappin& hook() { return *scene().findComponent<grappin>(); }
    TouchJoystick& stick() { return *hook().control.leftJoystick; }
    float armToTorso() { return distance(hook().bras->transform().position().xy(), torso(FighterSide::blue()).position()); }
};

struct ShotCase {
    const char* name;
    Vec2 aim;
    // What the hook should bite into, or nothing.
    const char* bitten;
};

// What the flying hook meets first: the floor, or the red fighter (its body or its weapon).
class BiteWatch : public Behaviour {
public:
    std::string bitten;
    void contactBegin(const Contact& c) override {
        if (!bitten.empty() || !c.otherObject) return;
        int layer = c.otherObject->layer();
        bitten = c.otherObject->compareTag("sol") ? "sol" : layer == 11 || layer == 12 ? "red" : c.otherObject->name;
    }
};

void PrintTo(const ShotCase& c, std::ostream* out) { *out << c.name; }

class GrapnelShot : public testing::TestWithParam<ShotCase> {};

TEST_P(GrapnelShot, LatchesWhereItIsAimedAndPullsItsFighterThereOrComesHome) {
    const ShotCase& shot = GetParam();
    GrapnelFight fight;
    fight.pushAndLift(fight.stick(), unitOrZero(shot.aim));
    grappin& hook = fight.hook();
    auto& watch = hook.gameObject().addComponent<BiteWatch>();
    fight.h.steps(1);
    ASSERT_FALSE(hook.isGrab) << "the release fires the hook";
    EXPECT_EQ(hook.timeGrab, grappin::kFlightSteps - 1);
    ASSERT_TRUE(hook.filDuGrappin->gameObject().activeSelf());

    const Vec2 torsoAtLaunch = fight.torso(FighterSide::blue()).position();
    int flight = 0;
    while (hook.GrabCount < 1 && !hook.isGrab && flight < grappin::kFlightSteps) {
        fight.h.steps(1);
        ++flight;
    }
    if (!shot.bitten) {
        EXPECT_TRUE(hook.isGrab) << "nothing bitten: home by the timeout";
        EXPECT_EQ(flight, grappin::kFlightSteps - 2);
        EXPECT_FALSE(hook.filDuGrappin->gameObject().activeSelf());
        return;
    }
    ASSERT_GE(hook.GrabCount, 1) << "no bite after " << flight << " steps";
    EXPECT_EQ(watch.bitten, shot.bitten);
    const Vec2 bite = hook.transform().position().xy();
    // The bite holds the hook in the air where it bit: its drag takes nearly all its speed.
    EXPECT_FLOAT_EQ(hook.control.rb->linearDrag(), grappin::kBiteDrag);
    const float startDistance = distance(torsoAtLaunch, bite);
    int held = 0;
    for (; held < grappin::kBiteSteps && !hook.isGrab; ++held) {
        fight.h.steps(1);
        ASSERT_LT(fight.armToTorso(), 2.0f) << "the arm stays on its fighter";
    }
    const float endDistance = distance(fight.torso(FighterSide::blue()).position(), bite);
    std::printf("%s: bite %.2f from the torso, held %d steps, torso ends %.2f from it\n", shot.name, startDistance, held,
                endDistance);
    EXPECT_LT(endDistance, startDistance - 1) << "the rope pulls the fighter toward the bite";
    fight.h.steps(grappin::kBiteSteps);
    EXPECT_TRUE(hook.isGrab) << "every bite ends with the hook home";
}

// The floor bite lies a few torso heights ahead: pulled to it, a standing fighter ends with its
// torso about its own height above the bite, so a bite at its feet would show no pull.
INSTANTIATE_TEST_SUITE_P(Aims, GrapnelShot,
                         testing::Values(ShotCase{"DownAtTheFloor", {1, -0.35f}, "sol"},
                                         ShotCase{"AcrossAtTheOpponent", {1, 0.05f}, "red"},
                                         ShotCase{"UpIntoTheSky", {0.3f, 1}, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// A release while the hook is out waits: fired as soon as the arm reaches the hook and brings it
// home, dropped when a timeout brings it home.
TEST(GrapnelRelease, AReleaseWhileTheHookIsOutFiresWhenTheArmBringsItHomeAndIsDroppedByATimeout) {
    for (bool bites : {true, false}) {
        SCOPED_TRACE(bites ? "bite at the floor" : "shot into the sky");
        GrapnelFight fight;
        grappin& hook = fight.hook();
        fight.pushAndLift(fight.stick(), unitOrZero(bites ? Vec2{1, -0.35f} : Vec2{0.3f, 1}));
        fight.h.steps(3);
        ASSERT_FALSE(hook.isGrab);
        FightScene::hold(fight.stick(), {0, TouchJoystick::kMaxInput});
        fight.h.steps(2);
        FightScene::lift(fight.stick());
        fight.h.steps(1);
        EXPECT_TRUE(hook.launchPending()) << "nothing fires while the hook is out";
        int steps = 0;
        while (!hook.isGrab && steps < 2 * grappin::kBiteSteps) {
            fight.h.steps(1);
            ++steps;
        }
        ASSERT_TRUE(hook.isGrab);
        EXPECT_EQ(hook.timeGrab == 1, !bites) << "home by the timeout only without a bite";
        fight.h.steps(1);
        EXPECT_EQ(!hook.isGrab, bites) << "fired again in the next step after the arm reached it";
        EXPECT_FALSE(hook.launchPending());
    }
}

// A portal carries the whole fighter, the biting hook with it, to one point: the arm is then on the
// hook, which goes home, and nothing in the rag doll is sent off to infinity.
TEST(GrapnelCarried, AFighterCarriedWhileItsHookBitesKeepsItsBodyAndTheHookComesHome) {
    GrapnelFight fight;
    grappin& hook = fight.hook();
    fight.pushAndLift(fight.stick(), unitOrZero(Vec2{1, -0.35f}));
    for (int flight = 0; hook.GrabCount < 1 && flight < grappin::kFlightSteps; ++flight) fight.h.steps(1);
    ASSERT_GE(hook.GrabCount, 1) << "the hook bites the floor";

    RigidBody& torso = fight.torso(FighterSide::blue());
    const Vec2 exit = torso.position() + Vec2{-4, 3};
    RagdollCarry carry;
    carry.switchOffColliders(*torso.gameObject().parentObject());
    carry.gather(*torso.gameObject().parentObject(), exit, nullptr, true);
    fight.h.steps(1);
    EXPECT_TRUE(hook.isGrab) << "the arm reached the hook";
    carry.release();
    fight.h.steps(30);
    for (const Vec2 at : {torso.position(), hook.bras->transform().position().xy(), hook.transform().position().xy()}) {
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
        EXPECT_LT(distance(at, exit), 5.0f) << "near the exit: " << at.x << ", " << at.y;
    }
}

}  // namespace
}  // namespace ka
