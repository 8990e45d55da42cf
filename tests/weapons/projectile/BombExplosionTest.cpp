/*
 * Throws a bomb in a full fight and follows it step by step until it switches itself off, then
 * compares the length of the flight and the place of the blast with what was expected. One case
 * lets the fuse burn undisturbed. The other fakes a contact with red 20 steps in, which must
 * shorten the flight.
 */
#include "weapons/projectile/BombExplosion.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include "LauncherFight.h"
#include "arena/DestroyInTime.h"
#include "fighter/HitRig.h"
#include "weapons/projectile/BombEffector.h"

namespace ka {
namespace {

using test::FightScene;
using test::LauncherFight;

struct FuseCase {
    const char* name;
    // A fighter is knocked this many steps into the flight (0: only the floor is met).
    int knockAt;
};
void PrintTo(const FuseCase& c, std::ostream* out) { *out << c.name; }

class BombFuse : public testing::TestWithParam<FuseCase> {};

TEST_P(BombFuse, BurnsDownThenBangsWhereTheBombIs) {
    const FuseCase& c = GetParam();
    LauncherFight fight(15);
    std::vector<GameObject*> bombs = fight.pool("BombBleu");
    fight.pushAndLift(*fight.stick, {0.3f, 1});
    fight.h.steps(1);
    GameObject* thrown = nullptr;
    for (GameObject* b : bombs) {
        if (b->activeSelf()) thrown = b;
    }
    ASSERT_NE(thrown, nullptr);
    auto& bang = *thrown->getComponent<BombExplosion>();
    GameObject& blast = *bang.Explosion;
    DestroyInTime& fuse = *bang.fuse;
    // The fuse burns one a step; a knock burns what has burnt twice more.
    int expected = fuse.timeToDesactive;
    int flight = 0;
    Vec2 lastSeen;
    for (; flight < 400 && thrown->activeSelf(); ++flight) {
        if (flight == c.knockAt && c.knockAt > 0) {
            // Read before the contact, which moves the fuse on. The burn so far is already part of
            // the count, hence the minus one: at a factor of 3, a fuse that has burnt 20 goes off
            // 40 steps sooner.
            expected -= (BombExplosion::kFuseBurn - 1) * fuse.time;
            bang.contactBegin(test::touching(fight.torso(FighterSide::redSide()), {lastSeen}));
        }
        // Taken before the step, because the bomb may go off during it. The blast is therefore
        // compared with a position up to one step old, which the tolerance below allows for.
        lastSeen = thrown->transform().position().xy();
        fight.h.steps(1);
    }
    EXPECT_EQ(flight, expected);
    ASSERT_TRUE(blast.activeSelf()) << "it bangs";
    EXPECT_LT(distance(blast.transform().position().xy(), lastSeen), 0.8f) << "where the bomb was";
    EXPECT_TRUE(blast.getComponent<BombEffector>()->Effet->activeSelf()) << "with its fire";
}

INSTANTIATE_TEST_SUITE_P(Throws, BombFuse,
                         testing::Values(FuseCase{"OnlyTheFloor", 0}, FuseCase{"KnocksRed", 20}),
                         [](const testing::TestParamInfo<FuseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ka
