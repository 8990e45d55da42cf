#include <gtest/gtest.h>

#include <string>
#include "ArmedFight.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PointEffector.h"
#include "platform/physics/RigidBody.h"
#include "weapons/WeaponCatalogue.h"
#include "weapons/flail/Knife.h"
#include "weapons/melee/Sword.h"

namespace ka {
namespace {

// The five weapons whose repelling area has a force: its force and radius, and how many steps
// after the release it comes on (the hammer's at the end of its spin, the dagger's once the
// slash's pull has given its fighter its colliders back).
struct RepelCase {
    int index;
    float force;
    float radius;
    int onAfter;
};

void PrintTo(const RepelCase& c, std::ostream* out) { *out << WeaponCatalogue::find(c.index)->displayName; }

constexpr RepelCase kRepellers[] = {
    {2, 1035, 1.1f, Sword::kRepelAfter},
    {6, 1030, 1.26f, 0},
    {9, 1060, 1.1f, 0},
    {11, 1045, 1.61f, 0},
    {12, 1006, 1.2f, Knife::kRepelAfter - 1},
};

class RepellingArea : public testing::TestWithParam<RepelCase> {};

// Red carried whole to blue's area, its head inside the rim: how fast the head leaves the
// area's centre over the next steps (the area finds what overlaps it in the first).
float headSpeedAway(test::ArmedFight& fight, const GameObject& area, float radius) {
    GameObject& red = *fight.h.scene().find("Perso 2");
    RigidBody& head = *fight.h.scene().find("Tete (3)")->getComponent<RigidBody>();
    Vec2 centre = area.transform().position().xy();
    // The circle grows with the weapon's scale.
    float rim = radius * area.transform().lossyScale().x;
    Vec2 shift = centre + Vec2{rim * 0.7f, 0} - head.position();
    red.transform().setPosition(red.transform().position().xy() + shift);
    Vec2 before = head.position();
    constexpr int kSteps = 3;
    fight.h.steps(kSteps);
    return dot(head.position() - before, unitOrZero(before - centre)) / (kSteps * Engine::fixedDeltaTime());
}

// Blue releases; once its area is on, red is carried into it, with the area left on or, for the
// measure without it, switched off by hand: everything else in the two fights is the same.
float releaseAndCarryRedIn(const RepelCase& c, bool areaOn) {
    test::ArmedFight fight(c.index);
    WeaponControl& blue = fight.blue->control;
    EXPECT_FLOAT_EQ(blue.KnockBack->forceMagnitude, c.force);
    EXPECT_FLOAT_EQ(blue.KnockBackTaille->radius(), c.radius);
    GameObject& area = blue.KnockBack->gameObject();
    EXPECT_FALSE(area.activeSelf()) << "off until the ability";
    if (auto* hammer = dynamic_cast<Sword*>(fight.blue)) hammer->gauge.Propulsion = ChargeGauge::kFull;
    fight.release(blue);
    fight.h.steps(c.onAfter);
    EXPECT_TRUE(area.activeSelf()) << c.onAfter << " steps after the release";
    if (!areaOn) area.setActive(false);
    float away = headSpeedAway(fight, area, c.radius);
    fight.h.steps(WeaponControl::kRepelSteps);
    EXPECT_FALSE(area.activeSelf()) << "off again " << WeaponControl::kRepelSteps << " steps later";
    return away;
}

TEST_P(RepellingArea, ComesOnWithTheAbilityThrowsTheOtherSideClearAndGoesOff) {
    const RepelCase& c = GetParam();
    float with = releaseAndCarryRedIn(c, true);
    float without = releaseAndCarryRedIn(c, false);
    // A thousand newtons on a one-kilogram head: metres a second within the step.
    EXPECT_GT(with, without + 5) << "without the area " << without << " m/s, with it " << with;
}

INSTANTIATE_TEST_SUITE_P(Weapons, RepellingArea, testing::ValuesIn(kRepellers),
                         [](const testing::TestParamInfo<RepelCase>& info) {
                             return std::string(WeaponCatalogue::find(info.param.index)->behaviour);
                         });

// A weapon with no force of its own keeps its area off through its ability.
TEST(RepellingArea, AWeaponWithoutAForceNeverSwitchesItOn) {
    test::ArmedFight fight(1);
    WeaponControl& blue = fight.blue->control;
    ASSERT_TRUE(blue.KnockBack);
    EXPECT_EQ(blue.KnockBack->forceMagnitude, 0);
    fight.blue->control.repel();
    fight.h.steps(1);
    EXPECT_FALSE(blue.KnockBack->gameObject().activeSelf());
}

}  // namespace
}  // namespace ka
