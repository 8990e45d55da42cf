/*
 * Walks a fighter onto a banana peel and follows the slip from the first touch to the recovery.
 * The case chooses the fighter and the peel in its way, and a held joystick does the walking.
 * While the slip lasts the peel holds the fighter's root and two torso bodies, switches off
 * balance and raises the drag. Once it ends, all of that must be undone and the peel gone.
 */
#include "arena/banana.h"

#include <gtest/gtest.h>
#include <cmath>
#include <ostream>
#include <string>
#include "../weapons/mechanics/FightScene.h"
#include "fighter/Equilibre.h"
#include "fighter/HitRig.h"
#include "fighter/LeftJoystick.h"
#include "fighter/PlayerDirection.h"
#include "fighter/RightJoystick.h"

namespace ka {
namespace {

using test::FightScene;

struct PeelCase {
    const char* name;
    bool red;
    // The peel on that fighter's way to the other, in the order the arena lists them.
    int peel;
};
void PrintTo(const PeelCase& c, std::ostream* out) { *out << c.name; }

class BananaPeel : public testing::TestWithParam<PeelCase> {};

TEST_P(BananaPeel, TheFighterWhoTreadsOnItSlipsForFortyStepsAndGetsUp) {
    const PeelCase& c = GetParam();
    FightScene fight(1, 1, 26);
    GameObject& hazards = *fight.scene().find("Map26")->findChild("Hazards");
    // The peel is found by its place in the list: the child at that index is a holder, and its own
    // first child carries the banana component.
    GameObject& peelObject = hazards.transform().child(c.peel)->gameObject().transform().child(0)->gameObject();
    auto& peel = *peelObject.getComponent<banana>();
    const FighterSide side = c.red ? FighterSide::redSide() : FighterSide::blue();
    GameObject& root = *fight.scene().find(side.root);
    PlayerDirection* walker = nullptr;
    for (PlayerDirection* pd : fight.scene().findAll<PlayerDirection>()) {
        // The flag is true for the red fighter's walker, so it can be compared with the case
        // directly.
        if (pd->PlayerOneOrTwo == c.red) walker = pd;
    }
    ASSERT_NE(walker, nullptr);
    // The two sticks have different types, so both are cast to their common base for the
    // conditional to compile.
    TouchJoystick& stick = c.red ? static_cast<TouchJoystick&>(*walker->rightJoystick)
                                 : static_cast<TouchJoystick&>(*walker->leftJoystick);
    // Read before the slip, to be compared with the drag after recovery.
    const float usualDrag = fight.body(side.lowerTorso).linearDrag();
    fight.h.steps(FightScene::kWarmedUp);
    FightScene::hold(stick, Vec2{c.red ? -1.0f : 1.0f, 0} * TouchJoystick::kMaxInput);
    // Stops at the very step the peel catches someone, so the slip can be counted from here. The
    // limit ends the walk if the peel is missed.
    for (int i = 0; i < 400 && !peel.Etat; ++i) fight.h.steps(1);
    ASSERT_TRUE(peel.Etat) << "walked onto the peel";
    FightScene::lift(stick);
    EXPECT_EQ(peel.Parentstick.get(), &root);
    RigidBody& upper = fight.body(side.upperTorso);
    RigidBody& lower = fight.body(side.lowerTorso);
    ASSERT_TRUE(peel.Corps1 && peel.Corps2);
    EXPECT_EQ(peel.Corps1.get(), &lower) << "the weak point first";
    EXPECT_EQ(peel.Corps2.get(), &upper);
    EXPECT_FALSE(upper.gameObject().getComponent<Equilibre>()->enabled());
    EXPECT_FLOAT_EQ(lower.linearDrag(), banana::kStuckDrag);

    // The other fighter treading on it now is ignored.
    const FighterSide other = c.red ? FighterSide::blue() : FighterSide::redSide();
    // The contact is made by hand because the other fighter is nowhere near. The peel must keep
    // its first victim.
    peel.contactBegin(test::touching(fight.body(other.lowerTorso), {peelObject.transform().position().xy()}));
    EXPECT_EQ(peel.Parentstick.get(), &root);

    const float tiltBefore = upper.rotation();
    // Stops three steps short of the end, at 37 of 40, to show that the peel is still there. The
    // next three steps finish the slip.
    fight.h.steps(banana::kSlipSteps - 3);
    EXPECT_TRUE(peelObject.activeSelf());
    EXPECT_GT(std::abs(upper.rotation() - tiltBefore), 20) << "spun off balance";
    fight.h.steps(3);
    EXPECT_FALSE(peelObject.activeSelf()) << "the peel is gone";
    EXPECT_FALSE(peel.Corps1 || peel.Corps2);
    EXPECT_TRUE(upper.gameObject().getComponent<Equilibre>()->enabled());
    EXPECT_TRUE(lower.gameObject().getComponent<Equilibre>()->enabled());
    EXPECT_FLOAT_EQ(lower.linearDrag(), usualDrag);
}

INSTANTIATE_TEST_SUITE_P(Jungle, BananaPeel,
                         testing::Values(PeelCase{"BlueOnTheLeftPeel", false, 0}, PeelCase{"RedOnTheRightPeel", true, 1}),
                         [](const testing::TestParamInfo<PeelCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ka
