/*
 * Throws blue's boomerang in a full fight and follows it until the hand's joint is enabled again,
 * which is how a catch shows. Damage and push are checked in both states, thrown and held. One
 * case flies clear of red; the other hits it, and only then may the piece pass through on the
 * ghost layer and red lose health.
 */
#include "weapons/projectile/Boomerang.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <ostream>
#include <string>
#include "LauncherFight.h"
#include "fighter/CollisionWeapon.h"
#include "platform/physics/HingeJoint.h"
#include "state/barre.h"

namespace ka {
namespace {

using test::FightScene;
using test::LauncherFight;

struct ThrowCase {
    const char* name;
    Vec2 aim;
    // Red stands this far in front of blue (metres along the floor).
    float redAhead;
    // Decides two checks at once: whether the piece was seen on the ghost layer, and whether red's
    // health fell below 1.
    bool hitsRed;
};
void PrintTo(const ThrowCase& c, std::ostream* out) { *out << c.name; }

class BoomerangThrow : public testing::TestWithParam<ThrowCase> {};

TEST_P(BoomerangThrow, LeavesTheHandComesHomeByItselfAndIsCaught) {
    const ThrowCase& c = GetParam();
    // Red holds the dagger: a twin sword in its other hand would bat the boomerang away.
    LauncherFight fight(8, 12);
    Boomerang* boomerang = nullptr;
    for (Boomerang* b : fight.scene().findAll<Boomerang>()) {
        if (!b->control.PlayerOneOrTwo) boomerang = b;
    }
    ASSERT_NE(boomerang, nullptr);
    GameObject& red = *fight.scene().find(FighterSide::redSide().root);
    const float blueX = fight.torso(FighterSide::blue()).position().x;
    // The root is moved by the gap between where red's torso is and where it should be, as the
    // torso need not stand at the root's own position. With blue at -6, red's torso at 5 and
    // redAhead 3.5, the shift is -7.5 and the torso lands at -2.5.
    red.transform().setPosition(red.transform().position() +
                                Vec3{blueX + c.redAhead - fight.torso(FighterSide::redSide()).position().x, 0, 0});
    HingeJoint& grip = *boomerang->control.BoomGrab;
    CollisionWeapon& hit = *boomerang->BoomStat;
    RigidBody& piece = *boomerang->Boom;
    barre& redBar = *hit.AutreJoueur;

    fight.pushAndLift(*fight.stick, c.aim);
    fight.h.steps(1);
    ASSERT_FALSE(grip.enabled()) << "thrown";
    EXPECT_FLOAT_EQ(hit.DAMAGE, Boomerang::kThrownDamage);
    EXPECT_FLOAT_EQ(hit.chocpowerWeapon, Boomerang::kThrownPush);
    float farthest = 0;
    bool passedThrough = false;
    // Starts at 1 because the release's own step has already run.
    int flight = 1;
    for (; flight < 500 && !grip.enabled(); ++flight) {
        fight.h.steps(1);
        farthest = std::max(farthest, boomerang->Distance);
        // Remembered over the whole flight, since the layer changes back and a single look at the
        // end could miss it.
        passedThrough = passedThrough || piece.gameObject().layer() == Boomerang::kGhostLayer;
        EXPECT_LE(piece.velocity().length(), Boomerang::kMaxSpeed + 0.5f);
    }
    ASSERT_TRUE(grip.enabled()) << "caught again";
    EXPECT_GT(flight, Boomerang::kCatchAfter);
    EXPECT_GT(farthest, 3) << "it flew out";
    EXPECT_FLOAT_EQ(hit.DAMAGE, Boomerang::kHeldDamage);
    EXPECT_FLOAT_EQ(hit.chocpowerWeapon, Boomerang::kHeldPush);
    EXPECT_EQ(passedThrough, c.hitsRed);
    EXPECT_EQ(redBar.Hp < 1, c.hitsRed);
    // The piece may be caught while still on the ghost layer, so the pass-through time is run out
    // before its layer is compared.
    fight.h.steps(Boomerang::kPassThrough);
    EXPECT_EQ(piece.gameObject().layer(), boomerang->InitialLayer);
}

INSTANTIATE_TEST_SUITE_P(Throws, BoomerangThrow,
                         testing::Values(ThrowCase{"IntoTheSky", {0.2f, 1}, 18, false},
                                         ThrowCase{"AtRed", {1, 0.1f}, 3.5f, true}),
                         [](const testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ka
