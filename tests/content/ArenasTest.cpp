#include <gtest/gtest.h>

#include <string>
#include "content/FighterPrefab.h"
#include "content/GameScenes.h"
#include "content/arenas/ArenaBuilder.h"
#include "content/report/FighterProbe.h"
#include "platform/physics/RigidBody.h"
#include "state/GameManager.h"
#include "Harness.h"

namespace ka {
namespace {

constexpr int kTenSeconds = 500;
// Inside the boundary walls and above every fall-out zone.
constexpr float kPlayfieldHalfWidth = 16;
constexpr float kLowestStandingTorso = -2;

struct ArenaCase {
    int index;
    const char* root;
};

// Every arena index the fight can build, with the arena it builds (-1 is survival).
constexpr ArenaCase kArenas[] = {
    {-1, "SurvivalMap"}, {0, "Map1"},   {1, "Map2"},   {2, "Map3"},   {3, "Map4"},   {4, "Map5"},   {5, "Map16"},
    {6, "Map7"},         {7, "Map8"},   {8, "Map9"},   {9, "Map10"},  {10, "Map11"}, {11, "Map12"}, {12, "Map13"},
    {13, "Map17"},       {14, "Map15"}, {15, "Map6"},  {16, "Map14"}, {17, "Map18"}, {18, "Map19"}, {19, "Map20"},
    {20, "Map21"},       {22, "Map22"}, {23, "Map23"}, {24, "Map24"}, {25, "Map25"}, {26, "Map26"}, {27, "Map27"},
    {28, "Map28"},       {29, "Map29"}, {30, "Map31"}, {31, "Map30"},
};

FighterProbe& watch(Scene& scene, const FighterSide& side) {
    auto body = [&](const std::string& name) { return scene.find(name)->getComponent<RigidBody>(); };
    auto& probe = scene.find(side.root)->addComponent<FighterProbe>();
    probe.side = side.red ? "red" : "blue";
    probe.head = body(side.head);
    probe.upperTorso = body(side.upperTorso);
    probe.lowerTorso = body(side.lowerTorso);
    return probe;
}

void expectStoodInside(const FighterProbe& probe, const std::string& arena) {
    SCOPED_TRACE(arena + ", " + probe.side);
    EXPECT_GE(probe.uprightFraction(), 0.9f);
    Vec2 torso = probe.lowerTorso->position();
    EXPECT_LT(std::abs(torso.x), kPlayfieldHalfWidth);
    EXPECT_GT(torso.y, kLowestStandingTorso);
    EXPECT_GT(probe.head->position().y, torso.y);
}

TEST(ArenasTest, FightersLeftAloneStandOnEveryArena) {
    for (const ArenaCase& arena : kArenas) {
        test::Harness h;
        registerGameScenes(h.registry());
        ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
        GameManager& state = *GameManager::instance;
        state.map = arena.index;
        state.Survival = arena.index == -1;
        Scene& s = h.scene();
        FighterProbe& blue = watch(s, FighterSide::blue());
        // In survival the red fighter leaves at start-up.
        FighterProbe* red = arena.index == -1 ? nullptr : &watch(s, FighterSide::redSide());
        h.steps(kTenSeconds);

        GameObject* built = s.find(arena.root);
        ASSERT_NE(built, nullptr) << arena.root;
        EXPECT_NE(built->findChild(ArenaBuilder::kHazardsAnchor), nullptr) << arena.root;
        EXPECT_EQ(s.findAllWithTag(ArenaBuilder::kFallOutTag).size(), 3u) << arena.root;
        expectStoodInside(blue, arena.root);
        if (red) expectStoodInside(*red, arena.root);
    }
}

}  // namespace
}  // namespace ka
