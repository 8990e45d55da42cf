/*
 * Checks the time bomb in two arenas: its count on the label, its repeated blasts, and the push it
 * gives a fighter. The tests shorten the count by writing timeToActivate directly, then step the
 * fight and watch the blast object switch on. A third case puts up the end-of-bout message first,
 * which must hold the blasts back.
 */
#include "arena/TimeBomb.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include "../weapons/mechanics/FightScene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace ka {
namespace {

using test::FightScene;

struct BombCase {
    const char* name;
    int arena;
    const char* map;
    // The end-of-bout message is up when the count runs out.
    bool boutOver;
};
// GoogleTest calls this to show a case by its name in place of its raw bytes.
void PrintTo(const BombCase& c, std::ostream* out) { *out << c.name; }

class CountdownBomb : public testing::TestWithParam<BombCase> {};

TEST_P(CountdownBomb, CountsDownOnItsFaceThenBangsWhereItLiesOnceASecondUnlessTheBoutIsOver) {
    const BombCase& c = GetParam();
    FightScene fight(1, 1, c.arena);
    GameObject* placed = fight.scene().find(c.map)->findChild("Hazards/TimeBomb");
    ASSERT_NE(placed, nullptr);
    GameObject& bombObject = *placed->findChild("Bombe");
    auto& bomb = *bombObject.getComponent<TimeBomb>();
    GameObject& blast = *placed->findChild("explosion");
    fight.h.steps(10);
    // Drawn 25..29 at the start, one second gone at the first tick.
    EXPECT_GE(bomb.timeToActivate, TimeBomb::kFewestSeconds - 1);
    EXPECT_LE(bomb.timeToActivate, TimeBomb::kMostSeconds - 1);
    EXPECT_EQ(bomb.TimeBombe->text, std::to_string(bomb.timeToActivate));

    // Knocked along the floor, a second left on it.
    bombObject.transform().setPosition(bombObject.transform().position() + Vec3{1.5f, 0, 0});
    bomb.timeToActivate = 1;
    // Showing the message object is all it takes here to make the bout count as over.
    if (c.boutOver) GameManager::instance->_endMessage->gameObject().setActive(true);
    std::vector<int> bangs;
    for (int step = 1; step <= 160; ++step) {
        const bool was = blast.activeSelf();
        fight.h.steps(1);
        // Only a change from off to on counts as a bang, so a blast that stays on for several
        // steps is recorded once.
        if (was || !blast.activeSelf()) continue;
        bangs.push_back(step);
        EXPECT_NEAR(blast.transform().position().x, bombObject.transform().position().x, 1e-3f) << "where it lies";
    }
    if (c.boutOver) {
        EXPECT_TRUE(bangs.empty());
    } else {
        ASSERT_EQ(bangs.size(), 2u) << "the count, then a bang a second";
        EXPECT_LE(bangs[0], 100);
        // Fifty steps are one second. Two bangs within 160 steps also mean that the first came
        // after step 60: bangs at 70 and 120 leave the next for 170, outside the loop.
        EXPECT_EQ(bangs[1] - bangs[0], 50);
    }
    // These hold in every case: even when the bout is over, the bomb clears its label, hides and
    // freezes. Only the blasts are held back.
    EXPECT_TRUE(bomb.TimeBombe->text.empty());
    EXPECT_FALSE(bomb.look->enabled()) << "the bomb itself is gone";
    EXPECT_TRUE(bomb.rb->freezeX() && bomb.rb->freezeY() && bomb.rb->freezeRotation());
}

INSTANTIATE_TEST_SUITE_P(Arenas, CountdownBomb,
                         testing::Values(BombCase{"Garden", 18, "Map19", false}, BombCase{"Rooftops", 11, "Map12", false},
                                         BombCase{"GardenAfterTheBout", 18, "Map19", true}),
                         [](const testing::TestParamInfo<BombCase>& info) { return std::string(info.param.name); });

TEST(CountdownBombBlast, PushesAFighterStandingBesideIt) {
    FightScene fight(1, 1, 18);
    GameObject& placed = *fight.scene().find("Map19")->findChild("Hazards/TimeBomb");
    GameObject& bombObject = *placed.findChild("Bombe");
    RigidBody& torso = fight.torso(FighterSide::blue());
    fight.h.steps(FightScene::kWarmedUp);
    // The bomb goes to the right of the torso and a little below it, so the push must be toward
    // smaller x. The fight is warmed up first, so that the fighter is standing.
    bombObject.transform().setPosition(Vec3{torso.position() + Vec2{0.9f, -0.6f}, 0});
    // With nothing left on the count, the blast falls within the sixty steps that follow.
    bombObject.getComponent<TimeBomb>()->timeToActivate = 0;
    const float before = torso.position().x;
    fight.h.steps(60);
    EXPECT_LT(torso.position().x, before - 0.5f) << "thrown away from the blast";
}

}  // namespace
}  // namespace ka
