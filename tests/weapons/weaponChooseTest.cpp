/*
 * Checks what one fight start does to the weapons, object pools and accessories of both sides. The
 * fixture fills a scene with the objects of the whole catalogue, and a test sets indices on the
 * GameManager, calls fightStart once and then looks at what is left, active or drawn. The indices
 * must be set before that call, because the choice is made within its single step. Draws are made
 * predictable by reseeding the engine, with seedDrawing searching for a seed whose first draw is
 * the number a test wants.
 */
#include "weapons/weaponChoose.h"

#include <algorithm>
#include <limits>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Harness.h"
#include "arena/Effacable.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/services/SilentServices.h"
#include "state/GameManager.h"
#include "weapons/WeaponCatalogue.h"
#include "weapons/accessories/SkinBleu.h"
#include "weapons/accessories/SkinRouge.h"

namespace ka {
namespace {

// A fight scene with every catalogue object of both sides as a plain inactive erasable object,
// two objects in each side pool and a few accessories, all waiting for the fight start.
class weaponChooseTest : public ::testing::Test {
protected:
    weaponChooseTest() {
        h.engine().setServices(std::make_unique<SilentServices>());
        h.build([&](Scene& s) {
            state = &s.createObject("GameManager").addComponent<GameManager>();
            choose = &s.createObject("weaponChoose").addComponent<weaponChoose>();
            // Both sides' objects exist for every weapon, so a name absent after the fight start
            // was removed by it and not simply left out here.
            for (const WeaponEntry& entry : WeaponCatalogue::entries()) {
                for (std::string_view name : entry.blueObjects) erasable(s, std::string(name));
                for (std::string_view name : entry.redObjects) erasable(s, std::string(name));
            }
            for (auto* pool : {&choose->FlecheBLeu, &choose->FlecheRouge, &choose->EncreBleu, &choose->EncreRouge,
                               &choose->PortalBleu, &choose->PortalRouge}) {
                for (int i = 0; i < 2; ++i) pool->emplace_back(&inactive(s, "Pooled"));
            }
            // Each side gets one accessory that the accessory test selects, blue 3 and red 5, and
            // one that it does not.
            for (int n : {2, 3}) inactive(s, "Blue accessory").addComponent<SkinBleu>().num = n;
            for (int n : {3, 5}) inactive(s, "Red accessory").addComponent<SkinRouge>().num = n;
        });
    }

    static GameObject& inactive(Scene& s, std::string name) {
        GameObject& o = s.createObject(std::move(name));
        o.setActive(false);
        return o;
    }
    static void erasable(Scene& s, std::string name) { inactive(s, std::move(name)).addComponent<Effacable>(); }

    // Runs the fight start with the engine's draws starting from seed.
    void fightStart(std::uint64_t seed = 1) {
        // The reseed comes directly before the step; a draw between the two would shift the
        // sequence seedDrawing worked out.
        h.engine().random().reseed(seed);
        h.steps(1);
    }

    bool active(std::string_view name) const {
        GameObject* o = h.scene().findIncludingInactive(name);
        return o && o->activeSelf();
    }
    bool exists(std::string_view name) const { return h.scene().findIncludingInactive(name) != nullptr; }
    // The names of the catalogue objects still in the scene.
    std::vector<std::string> remaining() const {
        // Names come out in catalogue order, blue before red within an entry, and tests that
        // compare with a literal list rely on it.
        std::vector<std::string> out;
        for (const WeaponEntry& entry : WeaponCatalogue::entries()) {
            for (const auto* side : {&entry.blueObjects, &entry.redObjects}) {
                for (std::string_view name : *side) {
                    if (exists(name)) out.emplace_back(name);
                }
            }
        }
        return out;
    }
    static int alive(const std::vector<Ref<GameObject>>& pool) {
        int n = 0;
        // Counts the references that still point to an object, so the result does not depend on
        // whether the vector itself was shortened.
        for (const auto& o : pool) n += o ? 1 : 0;
        return n;
    }
    // A seed whose first draw from 0..29 is pick.
    static std::uint64_t seedDrawing(int pick) {
        // Tries seeds from 1 upward with a generator of its own. The pick must be one the range
        // can yield, 0 to 29, or the loop never ends.
        for (std::uint64_t seed = 1;; ++seed) {
            Random r(seed);
            if (r.range(WeaponCatalogue::kFirstPick, WeaponCatalogue::kLastPick) == pick) return seed;
        }
    }

    mutable test::Harness h;
    GameManager* state = nullptr;
    weaponChoose* choose = nullptr;
};

TEST_F(weaponChooseTest, ChosenWeaponsActiveEverythingElseAndForeignPoolsRemoved) {
    state->weaponB = 2;
    state->weaponR = 30;
    fightStart();
    EXPECT_EQ(remaining(), (std::vector<std::string>{"Marteau1", "Marteau11", "Pinceau2", "Pinceau22"}));
    for (const char* name : {"Marteau1", "Marteau11", "Pinceau2", "Pinceau22"}) EXPECT_TRUE(active(name)) << name;
    EXPECT_EQ(choose->Choose1, WeaponCatalogue::kNoPick);
    EXPECT_EQ(choose->Choose2, WeaponCatalogue::kNoPick);

    // Weapon 30 on red keeps the red Encre pool alone. Counts cannot be negative, so a sum of zero
    // proves both pools of a pair empty.
    EXPECT_EQ(alive(choose->EncreRouge), 2);
    EXPECT_EQ(alive(choose->EncreBleu), 0);
    EXPECT_EQ(alive(choose->FlecheBLeu) + alive(choose->FlecheRouge), 0);
    EXPECT_EQ(alive(choose->PortalBleu) + alive(choose->PortalRouge), 0);
}

// An index outside its table is logged: a weapon index leaves its side without a weapon (no row
// matches it, and no draw is made for it); an accessory outside its table is drawn instead. Each
// case is one fight start.
struct OutsideCase {
    // Becomes part of the test's name, where googletest takes letters, digits and underscores,
    // hence Minus1 and not -1.
    std::string name;
    // The in-range weapon values are 3 for blue and 7 for red; the test compares with exactly
    // these to know which side should stay armed.
    int weaponB = 3, weaponR = 7, accessoryB = 2, accessoryR = 3;
    const char* logged;
};

class OutsideIndexTest : public weaponChooseTest, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideIndexTest, IsLoggedAndLeavesItsSideUnarmedOrDrawsAnAccessory) {
    const OutsideCase& c = GetParam();
    state->weaponB = c.weaponB;
    state->weaponR = c.weaponR;
    state->AccesorieB = c.accessoryB;
    state->AccesorieR = c.accessoryR;
    // Lines logged while the scene was built must not count, since the test expects exactly one
    // line in all.
    Log::clear();
    fightStart(seedDrawing(1));
    EXPECT_EQ(Log::countOf(c.logged), 1u);
    EXPECT_EQ(Log::count(), 1u);
    // Index 0 stands for no weapon. With weaponB 31 blue gives 0 and loses Grappin1, while red
    // still gives 7 and keeps Arc2.
    EXPECT_EQ(choose->chosenIndex(*state, false), c.weaponB == 3 ? 3 : 0);
    EXPECT_EQ(choose->chosenIndex(*state, true), c.weaponR == 7 ? 7 : 0);
    EXPECT_EQ(choose->Choose1, WeaponCatalogue::kNoPick);
    EXPECT_EQ(choose->Choose2, WeaponCatalogue::kNoPick);
    EXPECT_EQ(state->weaponB, c.weaponB) << "left as it was";
    EXPECT_EQ(state->weaponR, c.weaponR);
    std::vector<std::string> kept = remaining();
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "Grappin1"), c.weaponB == 3 ? 1 : 0);
    EXPECT_EQ(std::count(kept.begin(), kept.end(), "Arc2"), c.weaponR == 7 ? 1 : 0);
    // Unlike a weapon index, a bad accessory index is overwritten in the state: 30 goes in and a
    // number from 0 to 29 must come out.
    for (int accessory : {state->AccesorieB, state->AccesorieR}) {
        EXPECT_GE(accessory, 0);
        EXPECT_LE(accessory, 29);
    }
}

INSTANTIATE_TEST_SUITE_P(Indices, OutsideIndexTest,
    ::testing::Values(
        OutsideCase{"BlueWeapon31", 31, 7, 2, 3, "weaponB 31 is outside 0..30; that side holds no weapon"},
        OutsideCase{"BlueWeaponMinus1", -1, 7, 2, 3, "weaponB -1 is outside 0..30; that side holds no weapon"},
        OutsideCase{"BlueWeaponLowest", std::numeric_limits<int>::min(), 7, 2, 3,
                    "weaponB -2147483648 is outside 0..30; that side holds no weapon"},
        OutsideCase{"RedWeapon1000", 3, 1000, 2, 3, "weaponR 1000 is outside 0..30; that side holds no weapon"},
        OutsideCase{"BlueAccessory30", 3, 7, 30, 3, "AccesorieB 30 is outside 0..29; taken as random"},
        OutsideCase{"RedAccessoryMinus5", 3, 7, 2, -5, "AccesorieR -5 is outside 0..29; taken as random"}),
    [](const auto& info) { return info.param.name; });

struct PickCase {
    // The number drawn, counted from 0; weapon indices count from 1, so pick 0 is weapon 1 and
    // pick 29 is weapon 30.
    int pick;
    std::vector<std::string> blueObjects;
};

class RandomPickTest : public weaponChooseTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(RandomPickTest, APickStandsForTheNextIndex) {
    const PickCase& c = GetParam();
    state->weaponB = WeaponCatalogue::kRandom;
    state->weaponR = 4;
    fightStart(seedDrawing(c.pick));
    EXPECT_EQ(choose->Choose1, c.pick);
    std::vector<std::string> expected = c.blueObjects;
    expected.push_back("Shoot2");
    std::vector<std::string> left = remaining();
    // The place of Shoot2 depends on the pick: weapon 1's Sword1 comes before it in catalogue
    // order, weapon 30's Pinceau1 after it. Sorting both lists removes that difference.
    std::sort(left.begin(), left.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

INSTANTIATE_TEST_SUITE_P(Picks, RandomPickTest,
                         ::testing::Values(PickCase{0, {"Sword1"}}, PickCase{29, {"Pinceau1", "Pinceau11"}}),
                         [](const auto& info) { return "Draw" + std::to_string(info.param.pick); });

TEST_F(weaponChooseTest, BothRandomWithSameWeaponGiveBothSidesTheBlueDraw) {
    state->weaponB = WeaponCatalogue::kRandom;
    state->weaponR = WeaponCatalogue::kRandom;
    state->RandomSameWeapon = true;
    fightStart(seedDrawing(12));
    EXPECT_EQ(choose->Choose1, 12);
    EXPECT_EQ(choose->Choose2, 12);
    EXPECT_EQ(remaining(), (std::vector<std::string>{"Guitare1", "Guitare2"}));
}

TEST_F(weaponChooseTest, WithoutSameWeaponOrWithOneRandomSideTheRedDrawIsItsOwn) {
    // Blue fixed: the red side's draw is the first draw, whatever RandomSameWeapon says.
    state->weaponB = 1;
    state->weaponR = WeaponCatalogue::kRandom;
    state->RandomSameWeapon = true;
    fightStart(seedDrawing(20));
    EXPECT_EQ(choose->Choose1, WeaponCatalogue::kNoPick);
    EXPECT_EQ(choose->Choose2, 20);
    EXPECT_TRUE(active("Sword1"));
    EXPECT_TRUE(active("Sniper2"));
}

TEST_F(weaponChooseTest, BothRandomWithoutSameWeaponDrawBlueThenRed) {
    state->weaponB = WeaponCatalogue::kRandom;
    state->weaponR = WeaponCatalogue::kRandom;
    constexpr std::uint64_t kSeed = 7;
    // A second generator with the same seed replays the engine's draws, which match only if blue
    // is drawn first and nothing is drawn before or between.
    Random expected(kSeed);
    int blue = expected.range(0, 29);
    int red = expected.range(0, 29);
    fightStart(kSeed);
    EXPECT_EQ(choose->Choose1, blue);
    EXPECT_EQ(choose->Choose2, red);
}

TEST_F(weaponChooseTest, AccessoriesShownOnlyWhenUnlocked) {
    state->AccesorieB = 3;
    state->AccesorieR = 5;
    // The chosen red accessory is number 5, and a stored LockFace5 of 1 keeps it hidden; blue 3
    // has no such entry written here and is shown.
    h.engine().settings().setInt("LockFace5", 1);
    fightStart();
    // Fatal checks, because the loops below would pass without testing anything on an empty array.
    ASSERT_EQ(choose->array.size(), 2u);
    ASSERT_EQ(choose->array2.size(), 2u);
    for (const auto& accessory : choose->array) {
        EXPECT_EQ(accessory->gameObject().activeSelf(), accessory->num == 3) << "blue " << accessory->num;
    }
    for (const auto& accessory : choose->array2) {
        EXPECT_FALSE(accessory->gameObject().activeSelf()) << "red " << accessory->num;
    }
}

}  // namespace
}  // namespace ka
