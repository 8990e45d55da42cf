/*
 * Throws the brush's ink blob on the fight scene by pushing and lifting blue's stick, then steps
 * until the blob leaves its flying state or is switched off. The state it ends in picks the
 * checks: a joint to red, a frozen bar or a falling crate, the last two taken from the blob's pool
 * of solids. A second test fills that pool beforehand and expects the blob to end without laying
 * anything. The last one steps the crate's shrinking component without a fight, against exact
 * sizes.
 */
#include "weapons/mechanics/Encre.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>
#include "FightScene.h"
#include "arena/DestroyInTime.h"
#include "fighter/CollisionWeapon.h"
#include "fighter/LeftJoystick.h"
#include "fighter/PlayerDirection.h"
#include "platform/physics/DistanceJoint.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/flail/Pinceau.h"
#include "weapons/mechanics/solidEncre.h"

namespace ka {
namespace {

using test::FightScene;

// The aim gives a direction and no strength: the test normalises it, and pushAndLift stretches it
// to the stick's full range.
struct InkCase {
    const char* name;
    Vec2 aim;
    int outcome;
};
void PrintTo(const InkCase& c, std::ostream* out) { *out << c.name; }

class InkOutcome : public testing::TestWithParam<InkCase> {};

// Gives back the first solid that is out, or null when none is; empty pool slots are skipped.
GameObject* activeSolid(const Encre& ink) {
    for (const Ref<GameObject>& s : ink.Solid) {
        if (s && s->activeSelf()) return s.get();
    }
    return nullptr;
}

// Blue throws the brush's ink blob on the real fight scene: what it meets first decides.
TEST_P(InkOutcome, TheBlobBecomesWhatItsFirstTouchSays) {
    const InkCase& shot = GetParam();
    FightScene fight(30, 1);
    auto& brush = *fight.scene().findComponent<Pinceau>();
    fight.pushAndLift(*brush.control.leftJoystick, unitOrZero(shot.aim));
    // pushAndLift returns with the stick lifted but no step run since, so the throw happens in
    // this step.
    fight.h.steps(1);
    Encre& ink = *brush.Encre->getComponent<Encre>();
    ASSERT_TRUE(brush.Encre->activeSelf()) << "thrown";
    DestroyInTime& life = *brush.Encre->getComponent<DestroyInTime>();
    // A blob switched off without a new state also ends the loop, and the state assertion below
    // then reports it. The count bounds the loop: a blob that never met anything would otherwise
    // be stepped forever.
    while (ink.state == Encre::kFlying && brush.Encre->activeSelf()) {
        ASSERT_LT(ink.count, Encre::kCrateStep) << "still flying at its 30th step";
        fight.h.steps(1);
    }
    ASSERT_EQ(ink.state, shot.outcome);
    GameObject* solid = activeSolid(ink);
    switch (shot.outcome) {
        case Encre::kLinked: {
            ASSERT_TRUE(brush.Encre->activeSelf()) << "a link keeps the blob";
            const int layer = ink.traitFin->layer();
            EXPECT_TRUE(layer == 11 || layer == 12) << ink.traitFin->name << " is not red's";
            auto& leash = *brush.bristles->getComponent<DistanceJoint>();
            EXPECT_TRUE(leash.connected());
            EXPECT_EQ(leash.connectedBody.get(), ink.CorpsGrab.get());
            EXPECT_NEAR(leash.distance(), ink.Dist, 1e-4f);
            // Counted from its throw, shortened by twice the link's length.
            EXPECT_LE(life.time, ink.count - 2 * static_cast<int>(ink.Dist));
            EXPECT_EQ(solid, nullptr);
            // Red is dragged along blue's movement: blue walks left, red follows.
            const float redBefore = fight.torso(FighterSide::redSide()).position().x;
            auto* walk = fight.scene().find(FighterSide::blue().controlPoint)->getComponent<PlayerDirection>();
            FightScene::hold(*walk->leftJoystick, {-TouchJoystick::kMaxInput, 0});
            fight.h.steps(40);
            EXPECT_LT(fight.torso(FighterSide::redSide()).position().x, redBefore - 1);
            break;
        }
        case Encre::kWall: {
            ASSERT_NE(solid, nullptr);
            EXPECT_FALSE(brush.Encre->activeSelf());
            EXPECT_EQ(solid->tag, "rebond");
            auto& body = *solid->getComponent<RigidBody>();
            // The three constraints together hold the bar still against gravity and knocks; the
            // position check after 30 steps relies on them.
            EXPECT_TRUE(body.freezeX() && body.freezeY() && body.freezeRotation());
            EXPECT_EQ(solid->getComponent<SpriteRenderer>()->color, (Color{0, 0, 0, 1}));
            EXPECT_FALSE(solid->getComponent<solidEncre>()->enabled());
            EXPECT_FALSE(solid->getComponent<CollisionWeapon>()->enabled());
            // Laid along the ink line, from the brush to where the blob set.
            EXPECT_GT(solid->transform().localScale().x, 2.0f);
            EXPECT_EQ(solid->getComponent<DestroyInTime>()->time, Encre::kWallExtraLife);
            const Vec2 at = solid->transform().position().xy();
            fight.h.steps(30);
            EXPECT_EQ(solid->transform().position().xy(), at) << "the bar stays where it set";
            break;
        }
        case Encre::kCrate: {
            ASSERT_NE(solid, nullptr);
            EXPECT_EQ(ink.count, 0) << "the blob went off on its 30th step";
            EXPECT_EQ(solid->tag, "arme");
            EXPECT_EQ(solid->getComponent<SpriteRenderer>()->color, (Color{0, 1, 1}));
            EXPECT_TRUE(solid->getComponent<solidEncre>()->enabled());
            EXPECT_TRUE(solid->getComponent<CollisionWeapon>()->enabled());
            const float y = solid->transform().position().y;
            fight.h.steps(40);
            EXPECT_LT(solid->transform().position().y, y - 2) << "the crate falls";
            Vec3 scale = solid->transform().localScale();
            EXPECT_NEAR(scale.x, scale.y, solidEncre::kSquareTolerance) << "drawn together into a square";
            EXPECT_LE(scale.x, solidEncre::kLargestSide);
            break;
        }
        default: FAIL() << "state " << ink.state;
    }
}

// Direction alone separates the throws: about 4.6 degrees above level meets red, about 6.8 below
// meets the floor, and about 79 above meets nothing in time. The lambda's results become part of
// the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Throws, InkOutcome,
                         testing::Values(InkCase{"AtTheOpponentLinks", {1, 0.08f}, Encre::kLinked},
                                         InkCase{"AlongTheFloorSetsABar", {1, -0.12f}, Encre::kWall},
                                         InkCase{"IntoTheSkyFallsAsACrate", {0.2f, 1}, Encre::kCrate}),
                         [](const auto& info) { return std::string(info.param.name); });

// With every solid of the pool out, the blob still ends on its 30th step and makes nothing.
TEST(InkPool, AnExhaustedPoolMakesNoCrateButTheBlobStillEnds) {
    FightScene fight(30, 1);
    auto& brush = *fight.scene().findComponent<Pinceau>();
    Encre& ink = *brush.Encre->getComponent<Encre>();
    std::vector<Vec3> scales;
    for (const Ref<GameObject>& solid : ink.Solid) {
        // The solids must still be out when the blob ends: they are frozen so that they do not
        // fall away, and their limit of 10000 far exceeds the 115 steps of pushAndLift plus the 1
        // + kCrateStep below.
        solid->getComponent<RigidBody>()->setFreezeX(true);
        solid->getComponent<RigidBody>()->setFreezeY(true);
        solid->setActive(true);
        solid->getComponent<DestroyInTime>()->timeToDesactive = 10000;
        scales.push_back(solid->transform().localScale());
    }
    fight.pushAndLift(*brush.control.leftJoystick, unitOrZero(Vec2{0.2f, 1}));
    fight.h.steps(1 + Encre::kCrateStep);
    EXPECT_FALSE(brush.Encre->activeSelf());
    EXPECT_EQ(ink.state, Encre::kCrate);
    for (size_t i = 0; i < ink.Solid.size(); ++i) {
        EXPECT_EQ(ink.Solid[i]->transform().localScale(), scales[i]) << ink.Solid[i]->name << " was laid along the line";
    }
}

// A crate from an ink line nine long draws together into a square, then stays; one from a line
// about as long as it is thick is square already.
TEST(SolidInk, ALineOfNineIsSquareOnItsEighthStepAndAShortOneStaysAsLaid) {
    test::Harness h;
    solidEncre* crate = nullptr;
    h.build([&](Scene& s) {
        GameObject& o = s.createObject("Solide");
        o.transform().setLocalScale(Vec3{9, 1, 1});
        crate = &o.addComponent<solidEncre>();
    });
    // Laid along a line about as long as it is thick, a crate is square at once and stays so.
    test::Harness short_;
    solidEncre* square = nullptr;
    short_.build([&](Scene& s) {
        GameObject& o = s.createObject("Solide");
        o.transform().setLocalScale(Vec3{1.05f, 1, 1});
        square = &o.addComponent<solidEncre>();
    });
    // The sides differ by just 0.05, and three steps must leave both untouched.
    short_.steps(3);
    EXPECT_FLOAT_EQ(square->transform().localScale().x, 1.05f);
    EXPECT_FLOAT_EQ(square->transform().localScale().y, 1);

    // In the first seven steps a quarter of the difference passes from the long side to the short
    // one: from 9 and 1 the difference is 8, so 2 moves over and gives 7 and 3. The sum stays 10
    // and the gap halves each time, down to 0.0625. The eighth step makes both sides 4.53125,
    // which is 0.5 below the longer 5.03125, and the ninth changes nothing.
    const Vec2 expected[] = {{7, 3}, {6, 4}, {5.5f, 4.5f}, {5.25f, 4.75f}, {5.125f, 4.875f}, {5.0625f, 4.9375f},
                             {5.03125f, 4.96875f}, {4.53125f, 4.53125f}, {4.53125f, 4.53125f}};
    for (const Vec2& scale : expected) {
        h.steps(1);
        EXPECT_FLOAT_EQ(crate->transform().localScale().x, scale.x);
        EXPECT_FLOAT_EQ(crate->transform().localScale().y, scale.y);
    }
}

}  // namespace
}  // namespace ka
