#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include "LauncherFight.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "weapons/projectile/Arc.h"
#include "weapons/projectile/Shuriken.h"

namespace ka {
namespace {

using test::FightScene;
using test::LauncherFight;

struct DashCase {
    const char* name;
    int weapon;
    // Releases that throw something before the one that dashes.
    int throwsBefore;
    float ghostAlpha;
    // Steps after the dashing release's own step until blue is solid again: the bow's 200-step
    // countdown ends the ghost at 140; the shuriken's 120 flame steps, already counting in the
    // release's step, end it at 2.
    int ghostSteps;
    // How far along the aim the blue torso goes at the least while the dash carries it, metres.
    float dashLength;
};
void PrintTo(const DashCase& c, std::ostream* out) { *out << c.name; }

class GhostDash : public testing::TestWithParam<DashCase> {};

constexpr int kDashCarries = 20;

TEST_P(GhostDash, TheDashingReleaseThrowsBlueAlongTheAimAsAGhostForItsSteps) {
    const DashCase& c = GetParam();
    LauncherFight fight(c.weapon);
    GameObject& head = *fight.scene().find(FighterSide::blue().head);
    const SpriteRenderer& look = *head.getComponent<SpriteRenderer>();
    RigidBody& torso = fight.torso(FighterSide::blue());
    const Vec2 aim = Vec2{1, 0.4f}.normalized();
    for (int i = 0; i < c.throwsBefore; ++i) {
        fight.pushAndLift(*fight.stick, aim);
        fight.h.steps(1);
        EXPECT_EQ(head.layer(), GhostMode::kBlueBodyLayer) << "a throw, not a dash";
    }
    fight.pushAndLift(*fight.stick, aim);
    // The release's step: the steps the ghost lasts are counted after it.
    fight.h.steps(1);
    EXPECT_EQ(head.layer(), GhostMode::kGhostLayer);
    EXPECT_FLOAT_EQ(look.color.a, c.ghostAlpha);
    const Vec2 from = torso.position();
    fight.h.steps(kDashCarries);
    EXPECT_GT(dot(torso.position() - from, aim), c.dashLength) << "the fighter is carried along the aim";
    int ghost = kDashCarries;
    while (head.layer() == GhostMode::kGhostLayer && ghost < 400) {
        fight.h.steps(1);
        ++ghost;
    }
    EXPECT_EQ(ghost, c.ghostSteps);
    EXPECT_EQ(head.layer(), GhostMode::kBlueBodyLayer);
    EXPECT_FLOAT_EQ(look.color.a, 1);
}

INSTANTIATE_TEST_SUITE_P(Weapons, GhostDash,
                         testing::Values(DashCase{"Bow", 7, 0, Arc::kGhostAlpha, 60, 2.5f},
                                         DashCase{"ShurikenFourthRelease", 28, 3, 0, 117, 2.5f}),
                         [](const testing::TestParamInfo<DashCase>& info) { return std::string(info.param.name); });

TEST(ShurikenDash, BurnsAFlameAndCountsItsStarsAgainAfterIt) {
    LauncherFight fight(28);
    auto& shuriken = *fight.scene().findComponent<Shuriken>();
    for (int i = 0; i < Shuriken::kStars; ++i) {
        fight.pushAndLift(*fight.stick, {1, 0.3f});
        fight.h.steps(1);
    }
    EXPECT_EQ(shuriken.NumberShuriken, Shuriken::kStars);
    fight.h.steps(60);
    EXPECT_TRUE(shuriken.FireCooldownIndic->activeSelf()) << "the dash is shown to be next";
    fight.pushAndLift(*fight.stick, {1, 0.3f});
    fight.h.steps(1);
    EXPECT_TRUE(shuriken.fire->activeSelf());
    EXPECT_FALSE(shuriken.FireCooldownIndic->activeSelf());
    EXPECT_FALSE(shuriken.ownCollider->enabled()) << "the shuriken passes through while it dashes";
    EXPECT_EQ(shuriken.NumberShuriken, 0);
    fight.h.steps(Shuriken::kDashSteps);
    EXPECT_FALSE(shuriken.fire->activeSelf());
    EXPECT_TRUE(shuriken.ownCollider->enabled());
}

}  // namespace
}  // namespace ka
