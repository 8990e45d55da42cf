/*
 * Lays out the survival arena from a seed and checks the result as plain rectangles: against one
 * another, the floor, the player's spawn and the length each row must reach. Generated builds a
 * small scene, lets it run until the pieces are in place, and collects them by name. One test
 * studies a single seed's ground row in detail, the other runs the general rules over 200 seeds
 * and stops at the first that breaks one.
 */
#include "arena/SurvivorMapGeneration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include "content/DrawingScale.h"
#include "content/GameLayers.h"
#include "content/arenas/ArenaBuilder.h"
#include "content/arenas/ArenaCatalogue.h"
#include "content/arenas/SurvivalArena.h"
#include "state/GameManager.h"
#include "fighter/skinad.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "Harness.h"

namespace ka {
namespace {

// An upright rectangle given by its lower left and upper right corners; the name serves the
// failure messages.
struct Box {
    std::string name;
    Vec2 low;
    Vec2 high;
};

// Where a laid piece stands, from its centre (a thruster's base hangs under its origin).
Box boxOf(const GameObject& o) {
    Vec2 at = o.transform().position().xy();
    Vec2 half;
    if (o.name == "Plateform") {
        half = {SurvivalArena::kPlatformWidth / 2, SurvivalArena::kPlatformThickness / 2};
    } else if (o.name == "Propulseur") {
        // The origin is the top of the thruster: one at (10, 1.6) fills x from 9.3 to 10.7 and y
        // from 0 to 1.6.
        return {o.name, at + Vec2{-0.7f, -1.6f}, at + Vec2{0.7f, 0}};
    } else {
        half = {SurvivalArena::kPieceWidth / 2, SurvivalArena::kPieceHeight / 2};
    }
    return {o.name, at - half, at + half};
}

// Pieces may touch, or sink into each other by up to a thousandth, since rounding can do that to
// neighbours. Spans 0 to 2 and 1.9995 to 4 therefore do not overlap.
bool overlap(const Box& a, const Box& b) {
    constexpr float kTouch = 1e-3f;
    return a.low.x < b.high.x - kTouch && b.low.x < a.high.x - kTouch && a.low.y < b.high.y - kTouch &&
           b.low.y < a.high.y - kTouch;
}

// Pieces are collected by exact name and boxOf picks their size by name too, so a new kind of
// piece has to be added here and, if its size differs, there.
const char* const kPieces[] = {"EscalierMonte", "EscalierStable", "EscalierDescend", "Plateform", "Propulseur"};

// The survival arena on its own, with the game state its creatures read and a fighter part to
// free: the generator's whole world.
struct Generated {
    explicit Generated(std::uint64_t seed) : h(seed) {
        h.engine().physics().setLayers(gameLayerMatrix());
        h.build([&](Scene& s) {
            s.createObject("GameManager").addComponent<GameManager>();
            s.instantiate(SurvivalArena::arena());
            GameObject& part = s.createObject("Tete");
            part.addComponent<skinad>();
            auto& body = part.addComponent<RigidBody>();
            body.setFreezeX(true);
            body.setFreezeY(true);
            body.setFreezeRotation(true);
            // Switched off only after it is fully set up, so the test shows that the generator
            // also reaches inactive parts.
            part.setActive(false);
            frozen = &body;
        });
        // Thrusters start in the floor and need these steps to climb out; measured sooner, they
        // would fail the floor check. The pieces are gathered afterwards for the same reason.
        h.steps(kClimbSteps);
        for (const auto& o : h.scene().objects()) {
            for (const char* name : kPieces) {
                if (o->name == name) pieces.push_back(o.get());
            }
        }
        // Null if the scene has no generator, which the test over many layouts rules out before
        // using it.
        generator = h.scene().findComponent<SurvivorMapGeneration>();
    }
    static constexpr int kClimbSteps = 30;
    test::Harness h;
    std::vector<GameObject*> pieces;
    SurvivorMapGeneration* generator = nullptr;
    RigidBody* frozen = nullptr;
};

TEST(SurvivorMapGenerationTest, TheGroundRowRunsFromAnAscendingStairToAnAscendingStairPast240) {
    Generated g(7);
    std::vector<GameObject*> ground;
    for (GameObject* o : g.pieces) {
        // Finding the prefix at position 0 selects the three kinds of stair and leaves platforms
        // and thrusters out.
        if (o->name.rfind("Escalier", 0) == 0) ground.push_back(o);
    }
    ASSERT_GE(ground.size(), 4u);
    std::sort(ground.begin(), ground.end(),
              [](GameObject* a, GameObject* b) { return a->transform().position().x < b->transform().position().x; });
    EXPECT_EQ(ground.front()->name, "EscalierMonte");
    EXPECT_FLOAT_EQ(ground.front()->transform().position().x, 17.66f);
    EXPECT_EQ(ground.back()->name, "EscalierMonte");
    // One more stride of 17.66 from the last stair has to reach 240: a stair at 229.58 passes,
    // because 247.24 lies beyond.
    EXPECT_GE(ground.back()->transform().position().x + 17.66f, 240);
    for (GameObject* o : ground) {
        EXPECT_FLOAT_EQ(o->transform().position().y, 1.5f);
        EXPECT_FLOAT_EQ(o->transform().position().z, 6.1f);
    }
    EXPECT_FALSE(g.frozen->freezeX() || g.frozen->freezeY() || g.frozen->freezeRotation())
        << "every fighter part is free, inactive ones too";
}

// Over many games: nothing overlaps once the thrusters have climbed out, every piece lies over
// the survival floor (inside the fall-out zones the camera follows the player between), the
// player's spawn stays clear, and every row ends past 240.
TEST(SurvivorMapGenerationTest, TwoHundredLayoutsAreSound) {
    const arenas::ArenaDefinition& arena = ArenaCatalogue::survival();
    // The arena definition is in drawing units, so its edges are scaled to world units before
    // pieces are compared with them. Its first block is taken as the floor.
    float floorLeft = (arena.blocks.front().centre.x - arena.blocks.front().size.x / 2) * kDrawingScale;
    float floorRight = (arena.blocks.front().centre.x + arena.blocks.front().size.x / 2) * kDrawingScale;
    const Box spawn{"spawn", {-12, 0}, {-6, 4.5f}};
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Generated g(seed);
        ASSERT_NE(g.generator, nullptr);
        EXPECT_GE(g.generator->separationEntreElement1, 240);
        EXPECT_GE(g.generator->separationEntreElement2, 240);
        EXPECT_GE(g.generator->separationEntreElement3, 240);
        std::vector<Box> boxes;
        for (GameObject* o : g.pieces) boxes.push_back(boxOf(*o));
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_FALSE(overlap(boxes[i], spawn)) << boxes[i].name;
            EXPECT_GT(boxes[i].low.x, floorLeft) << boxes[i].name;
            EXPECT_LT(boxes[i].high.x, floorRight) << boxes[i].name;
            EXPECT_GE(boxes[i].low.y, -1e-3f) << boxes[i].name << " sinks into the floor";
            // Starting at i + 1 compares each pair once and never a piece with itself.
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(overlap(boxes[i], boxes[j]))
                    << boxes[i].name << " at " << boxes[i].low.x << " and " << boxes[j].name << " at " << boxes[j].low.x;
            }
        }
        // One bad layout can fail many pairs, so the run ends there; the trace names the seed that
        // reproduces it.
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace ka
