/*
 * Throws blue's pair of boomerangs in the real fight scene and follows both, step by step, until
 * each is back in its hand. One case aims at the sky and one at a red fighter placed close by, and
 * the same body checks flight, catch, damage values and collision layer for both. The loop only
 * gathers the farthest distance, the catch step and any passing through; the checks after it judge
 * them.
 */
#include "weapons/projectile/Boomerang.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>
#include "LauncherFight.h"
#include "fighter/CollisionWeapon.h"
#include "platform/physics/HingeJoint.h"
#include "state/barre.h"
#include "weapons/projectile/BoomerangPiece.h"

namespace ka {
namespace {

using test::FightScene;
using test::LauncherFight;

// The aim and red's distance have to fit hitsRed, which decides whether red must lose health and a
// boomerang must turn ghost.
struct ThrowCase {
    const char* name;
    Vec2 aim;
    // Red stands this far in front of blue (metres along the floor).
    float redAhead;
    bool hitsRed;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ThrowCase.
void PrintTo(const ThrowCase& c, std::ostream* out) { *out << c.name; }

class BoomerangThrow : public testing::TestWithParam<ThrowCase> {};

// Both boomerangs leave together; each comes back to its own hand and is caught there.
TEST_P(BoomerangThrow, BothLeaveTheHandsComeHomeByThemselvesAndAreCaught) {
    const ThrowCase& c = GetParam();
    // Red holds the dagger: a twin sword in its other hand would bat the boomerangs away.
    LauncherFight fight(8, 12);
    Boomerang* boomerang = nullptr;
    // Both fighters may own a Boomerang; the one whose PlayerOneOrTwo is false belongs to blue.
    for (Boomerang* b : fight.scene().findAll<Boomerang>()) {
        if (!b->control.PlayerOneOrTwo) boomerang = b;
    }
    ASSERT_NE(boomerang, nullptr);
    GameObject& red = *fight.scene().find(FighterSide::redSide().root);
    const float blueX = fight.torso(FighterSide::blue()).position().x;
    // The root is shifted by the gap between the torsos, as root and torso need not share an x.
    // With blue at 0, red's torso at 10 and redAhead 3.5, the shift is -6.5 and the torso lands at
    // 3.5.
    red.transform().setPosition(red.transform().position() +
                                Vec3{blueX + c.redAhead - fight.torso(FighterSide::redSide()).position().x, 0, 0});
    std::vector<BoomerangPiece*> pair;
    for (const Ref<BoomerangPiece>& b : boomerang->pair) pair.push_back(b.get());
    // The arrays and loops below assume exactly two pieces, and the next check guards the
    // dereferences.
    ASSERT_EQ(pair.size(), 2u);
    ASSERT_TRUE(pair[0] && pair[1]);
    EXPECT_NE(pair[0]->bras.get(), pair[1]->bras.get()) << "one in each hand";
    barre& redBar = *pair[0]->BoomStat->AutreJoueur;

    fight.pushAndLift(*fight.stick, c.aim);
    // pushAndLift() stops just before the release, so the throw happens in this step, which the
    // flight count below leaves out.
    fight.h.steps(1);
    for (BoomerangPiece* b : pair) {
        ASSERT_FALSE(b->held()) << "thrown";
        EXPECT_FLOAT_EQ(b->BoomStat->DAMAGE, BoomerangPiece::kThrownDamage);
        EXPECT_FLOAT_EQ(b->BoomStat->chocpowerWeapon, BoomerangPiece::kThrownPush);
    }
    float farthest[2] = {0, 0};
    int caughtAfter[2] = {0, 0};
    bool passedThrough = false;
    // The limit ends the loop if a boomerang never returns; the held() check below then fails.
    for (int flight = 1; flight < 500 && (pair[0]->held() + pair[1]->held()) < 2; ++flight) {
        fight.h.steps(1);
        for (size_t i = 0; i < 2; ++i) {
            BoomerangPiece& b = *pair[i];
            if (b.held()) {
                // Flights count from 1, so 0 can stand for not caught yet, and only the first
                // catch is recorded.
                if (!caughtAfter[i]) caughtAfter[i] = flight;
                continue;
            }
            farthest[i] = std::max(farthest[i], b.Distance);
            passedThrough = passedThrough || b.Boom->gameObject().layer() == BoomerangPiece::kGhostLayer;
            EXPECT_LE(b.Boom->velocity().length(), BoomerangPiece::kMaxSpeed + 0.5f);
        }
    }
    for (size_t i = 0; i < 2; ++i) {
        BoomerangPiece& b = *pair[i];
        ASSERT_TRUE(b.held()) << i << " caught again";
        EXPECT_GE(caughtAfter[i], BoomerangPiece::kCatchAfter) << i;
        EXPECT_GT(farthest[i], 3) << i << " flew out";
        EXPECT_LT(distance(b.Boom->position(), b.bras->position()), 1.5f) << i << " back in its own hand";
        EXPECT_FLOAT_EQ(b.BoomStat->DAMAGE, BoomerangPiece::kHeldDamage);
        EXPECT_FLOAT_EQ(b.BoomStat->chocpowerWeapon, BoomerangPiece::kHeldPush);
    }
    EXPECT_EQ(passedThrough, c.hitsRed);
    EXPECT_EQ(redBar.Hp < 1, c.hitsRed);
    // A hit just before the catch could leave the ghost layer on, so a full pass-through time runs
    // before the original layer is expected back.
    fight.h.steps(BoomerangPiece::kPassThrough);
    for (BoomerangPiece* b : pair) EXPECT_EQ(b->Boom->gameObject().layer(), b->InitialLayer);
}

INSTANTIATE_TEST_SUITE_P(Throws, BoomerangThrow,
                         testing::Values(ThrowCase{"IntoTheSky", {0.2f, 1}, 18, false},
                                         ThrowCase{"AtRed", {1, 0.1f}, 3.5f, true}),
                         [](const testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ka
