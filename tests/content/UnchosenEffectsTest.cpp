#include <gtest/gtest.h>

#include <string>
#include "ArmedFight.h"
#include "platform/GameObject.h"
#include "weapons/WeaponCatalogue.h"

namespace ka {
namespace {

// Effect objects weapons place loose in the scene or on their fighter, by the weapon they serve.
struct EffectOf {
    int weapon;
    const char* name;
};

void PrintTo(const EffectOf& e, std::ostream* out) { *out << e.name; }

constexpr EffectOf kEffects[] = {
    {5, "MagicArrow Bleu"}, {9, "PunchJet1"},           {13, "Laser Bleu"},  {23, "Protection Bleu"},
    {12, "Slice Teleportation"}, {24, "SpearThrown"}, {29, "LaserMain Bleu"}, {26, "Explosion Roquette Bleu"},
};

class UnchosenEffects : public testing::TestWithParam<EffectOf> {};

// The fight start leaves the two chosen weapons and their objects: the effect stays in the fight
// of its own weapon and is gone from a sword fight.
TEST_P(UnchosenEffects, StayOnlyWithTheirWeapon) {
    const EffectOf& e = GetParam();
    {
        test::ArmedFight own(e.weapon, 1);
        EXPECT_NE(own.h.scene().findIncludingInactive(e.name), nullptr) << "kept for the side that holds it";
    }
    test::ArmedFight swords(1);
    EXPECT_EQ(swords.h.scene().findIncludingInactive(e.name), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Weapons, UnchosenEffects, testing::ValuesIn(kEffects),
                         [](const testing::TestParamInfo<EffectOf>& info) {
                             std::string name = info.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace ka
