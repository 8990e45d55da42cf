/*
 * Checks two behaviours that ease towards a target by closing a share of the gap in each physics
 * step. Both tests first run one step from the origin, where the expected move can be worked out
 * exactly, and then several hundred steps to see where the follower comes to rest. The second is
 * parameterised over which object gets followed.
 */
#include "fighter/camerafollow.h"
#include "fighter/suiveur.h"

#include <gtest/gtest.h>

#include <string>
#include "Harness.h"

namespace ka {
namespace {

// Seconds per physics step; the expected first moves are speed times this, so it has to agree with
// the engine's fixed step.
constexpr float kStep = 0.02f;

// The gap in x is 10 + 1 - 0 = 11, and three times that is 33; in y it is -5, giving -15. One step
// therefore moves the follower by 0.66 and -0.3. About 0.94 of the gap remains after each step, so
// 400 more leave practically nothing.
TEST(FollowerTest, camerafollowClosesThreeTimesTheGapPerSecondEachStep) {
    test::Harness h;
    GameObject* target = nullptr;
    camerafollow* follower = nullptr;
    h.build([&](Scene& s) {
        target = &s.createObject("Target");
        target->transform().setPosition(Vec2{10, -5});
        follower = &s.createObject("Follower").addComponent<camerafollow>();
        follower->Joueur = target;
        follower->delay = 1;
    });
    h.steps(1);
    EXPECT_NEAR(follower->xpos, 33, 1e-4f);
    EXPECT_NEAR(follower->ypos, -15, 1e-4f);
    EXPECT_NEAR(follower->transform().position().x, 33 * kStep, 1e-5f);
    EXPECT_NEAR(follower->transform().position().y, -15 * kStep, 1e-5f);
    h.steps(400);
    EXPECT_NEAR(follower->transform().position().x, 11, 1e-3f) << "settles delay to the right";
    EXPECT_NEAR(follower->transform().position().y, -5, 1e-3f);
}

// Heads placed by name; the follower starts at the origin and steps once with speed 5.
struct SuiveurCase {
    bool Player1;
    // When set, the target assigned in the scene is kept, whichever value Player1 has.
    bool prefDev;
    bool redHeadPresent;
    const char* followed;
};

class SuiveurTest : public ::testing::TestWithParam<SuiveurCase> {};

TEST_P(SuiveurTest, PicksItsHeadAndHoversDelayAboveIt) {
    const SuiveurCase& c = GetParam();
    test::Harness h;
    suiveur* label = nullptr;
    h.build([&](Scene& s) {
        s.createObject("Tete").transform().setPosition(Vec2{-4, 2});
        if (c.redHeadPresent) s.createObject("Tete (3)").transform().setPosition(Vec2{4, 2});
        GameObject& sceneTarget = s.createObject("Scene target");
        sceneTarget.transform().setPosition(Vec2{0, -6});
        label = &s.createObject("Label").addComponent<suiveur>();
        label->Joueur = sceneTarget;
        label->Player1 = c.Player1;
        label->prefDev = c.prefDev;
        label->delay = 1.5f;
        label->speed = 5;
    });
    h.steps(1);
    // Asserted, because the following lines dereference the target.
    ASSERT_TRUE(label->Joueur);
    EXPECT_EQ(label->Joueur->name, c.followed);
    Vec2 target = label->Joueur->transform().position().xy();
    // Starting from the origin, one step covers 5 * 0.02 = 0.1 of the gap: for the head at (-4, 2)
    // that is -0.4 in x and (2 + 1.5) * 0.1 = 0.35 in y.
    EXPECT_NEAR(label->transform().position().x, target.x * 5 * kStep, 1e-5f);
    EXPECT_NEAR(label->transform().position().y, (target.y + 1.5f) * 5 * kStep, 1e-5f);
    h.steps(300);
    EXPECT_NEAR(label->transform().position().y, target.y + 1.5f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Targets, SuiveurTest,
                         ::testing::Values(SuiveurCase{false, false, true, "Tete"},
                                           SuiveurCase{true, false, true, "Tete (3)"},
                                           SuiveurCase{true, false, false, "Scene target"},
                                           SuiveurCase{false, true, true, "Scene target"},
                                           SuiveurCase{true, true, true, "Scene target"}),
                         [](const auto& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores; the three flags together give each row its own, such
                             // as RedWithoutRedHead.
                             const SuiveurCase& c = info.param;
                             return std::string(c.Player1 ? "Red" : "Blue") + (c.prefDev ? "Preferred" : "") +
                                    (c.redHeadPresent ? "" : "WithoutRedHead");
                         });

}  // namespace
}  // namespace ka
