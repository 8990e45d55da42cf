#include <gtest/gtest.h>

#include <string>
#include "ArmedFight.h"
#include "Harness.h"
#include "content/GameScenes.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SilentAudio.h"
#include "platform/physics/HingeJoint.h"
#include "platform/render/SpriteRenderer.h"
#include "state/GameManager.h"
#include "weapons/WeaponBehaviour.h"
#include "weapons/WeaponCatalogue.h"

namespace ka {

void PrintTo(const Color& c, std::ostream* out) { *out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")"; }

namespace {

Color shown(const WeaponControl& c) { return c.readyIndicator.front()->color; }

class ReadyIndicator : public testing::TestWithParam<int> {};

// Ready in the side's look (or the drawn power's), changed at release, ready again once the
// weapon may be armed again; every gem the weapon wears follows.
TEST_P(ReadyIndicator, ShowsReadyCoolingAndReadyAgainOnBothSides) {
    const WeaponEntry& entry = *WeaponCatalogue::find(GetParam());
    test::ArmedFight fight(entry.index);
    for (WeaponBehaviour* w : {fight.blue, fight.red}) {
        ASSERT_NE(w, nullptr);
        WeaponControl& c = w->control;
        SCOPED_TRACE(c.PlayerOneOrTwo ? "red" : "blue");
        ASSERT_FALSE(c.readyIndicator.empty());
        ASSERT_TRUE(c.readyColour().has_value());
        for (const Ref<SpriteRenderer>& gem : c.readyIndicator) {
            ASSERT_TRUE(gem);
            EXPECT_TRUE(gem->gameObject().activeInHierarchy());
            EXPECT_EQ(gem->color, *c.readyColour());
        }
        size_t playsBefore = fight.plays().size();
        fight.release(c);
        if (c.variant().soundAtRelease) {
            ASSERT_TRUE(c.PowerAbility);
            EXPECT_GT(c.PowerAbility->duration(), 0.05f);
            ASSERT_GT(fight.plays().size(), playsBefore);
            EXPECT_EQ(fight.plays().back().clip, c.PowerAbility->name()) << "the release sounds";
        }
        ASSERT_TRUE(c.variant().used.has_value());
        EXPECT_EQ(shown(c), *c.variant().used) << "the release shows the used look";
        EXPECT_NE(shown(c), *c.readyColour());
        // The weapons that count down stay in the used look until the gate opens again.
        if (!c.armingGateOpen()) {
            fight.h.steps(1);
            EXPECT_EQ(shown(c), *c.variant().used);
            c.Cooldown = 1;
            c.CooldownUlt = 0;
            // A thrown weapon is back in the hand.
            if (HingeJoint* grip = c.BoomGrab.get()) grip->setEnabled(true);
        }
        fight.h.steps(2);
        EXPECT_EQ(shown(c), *c.readyColour()) << "ready again";
    }
}

// The sword and hammer show their readiness on the charge gauge; the dagger's quick cooldown
// keeps its ready look (its sprite is the indicator); the pickaxe shows its next power's logo
// while ready and its symbol only while cooling (its own test).
bool showsSprites(int index) { return index != 1 && index != 2 && index != 12 && index != 27; }

std::vector<int> spriteIndicatorWeapons() {
    std::vector<int> out;
    for (int k = 1; k < WeaponCatalogue::kCount; ++k) {
        if (showsSprites(k)) out.push_back(k);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ReadyIndicator, testing::ValuesIn(spriteIndicatorWeapons()),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string name{WeaponCatalogue::find(info.param)->behaviour};
                             return name;
                         });

struct SideLook {
    int index;
    bool red;
    Color ready;
    Color used;
};

// A few looks as the game's colour table gives them, on the real weapons.
TEST(ReadyIndicator, LooksOfTheColourTable) {
    constexpr SideLook kLooks[] = {
        {14, false, {0, 1, 1}, {1, 1, 1, 0.3f}},
        {14, true, {1, 1, 0}, {1, 1, 1, 0.3f}},
        {10, true, {1, 0, 0}, {1, 1, 1}},
        {9, false, {1, 1, 1}, {0, 0, 0}},
        {4, true, {1, 0, 0}, {0, 0, 0}},
        {7, false, {0, 0.7f, 1}, {0, 0, 0}},
        {15, false, {0, 0, 0}, {1, 1, 1}},
    };
    for (const SideLook& look : kLooks) {
        SCOPED_TRACE(std::string(WeaponCatalogue::find(look.index)->displayName) + (look.red ? " red" : " blue"));
        test::ArmedFight fight(look.index);
        WeaponControl& c = (look.red ? fight.red : fight.blue)->control;
        EXPECT_EQ(shown(c), look.ready);
        fight.release(c);
        EXPECT_EQ(shown(c), look.used);
    }
}

}  // namespace
}  // namespace ka
