/*
 * Judges the training fighter by how its body moves: the tests set the stick, step the rig and
 * read positions, ground contact and the probe's running figures. Limits are mostly given in
 * fighter heights or as shares of the controller's speed, so they scale with the fighter. One step
 * is 0.02 s, which turns the loop counters into seconds. The ledge test builds its own rigs
 * instead of using the fixture, because it needs a new one for each tilt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include "Harness.h"
#include "content/FighterPrefab.h"
#include "content/SceneBasics.h"
#include "content/TrainingRig.h"
#include "content/report/FighterProbe.h"
#include "fighter/Equilibre.h"
#include "fighter/PlayerDirection.h"
#include "platform/Scene.h"
#include "platform/physics/RigidBody.h"
#include "text/LoadXmlData.h"

namespace ka {
namespace {

// The training fighter on real physics, driven through its movement stick as a finger would.
class TrainingFighter : public ::testing::Test {
protected:
    // Must stay declared before rig, whose initializer asks it for the data folder; members are
    // built in this order and destroyed in reverse.
    test::Harness scratch;  // its data folder keeps the rig's settings out of the way
    TrainingRig rig{scratch.dataDir()};
};

TEST_F(TrainingFighter, LeftAloneItStandsUprightWithItsFeetOnTheGround) {
    // Both start from the foot height before any step, so the later margin also covers the fighter
    // settling into its stance.
    float settled = rig.lowestFoot(), highest = settled;
    // 1500 steps are 30 s, long enough for a slow drift or a gradual loss of balance to show.
    for (int i = 0; i < 1500; ++i) {
        rig.steps(1);
        highest = std::max(highest, rig.lowestFoot());
    }
    EXPECT_GE(rig.probe().uprightFraction(), 0.99f);
    EXPECT_LT(highest - settled, 0.05f * fighterHeight()) << "the feet never visibly leave the ground";
    EXPECT_LT(std::abs(rig.probe().distanceWalked()), 0.25f * fighterHeight());
}

TEST_F(TrainingFighter, HoldingRightItWalksRightUprightAtASteadySpeedNearItsControlSpeed) {
    float x0 = 0;
    for (int i = 1; i <= 250; ++i) {
        rig.hold({1, 0});
        rig.steps(1);
        if (i == 50) x0 = rig.lowerTorso().position().x;
    }
    // x0 was taken at step 50, so the first second of speeding up is left out. The remaining 200
    // steps last 4 s, hence the division by 4.
    float steady = (rig.lowerTorso().position().x - x0) / 4;
    EXPECT_GE(rig.probe().uprightFraction(), 0.9f);
    EXPECT_GT(steady, 0.75f * rig.controller().speed);
    EXPECT_LE(steady, 1.05f * rig.controller().speed);
}

TEST_F(TrainingFighter, APowerJumpClearsTwiceItsHeightAndItLandsOnItsFeet) {
    float standing = rig.head().position().y;
    // Holding the stick straight up is what raises AbilityControl; one more held step follows once
    // it reaches 44, and then the release starts the jump.
    while (rig.controller().AbilityControl < 44) {
        rig.hold({0, 1});
        rig.steps(1);
    }
    rig.hold({0, 1});
    rig.steps(1);
    rig.release();
    float top = standing;
    int landed = -1, standingAgain = -1;
    for (int i = 1; i <= 600 && standingAgain < 0; ++i) {
        rig.steps(1);
        top = std::max(top, rig.head().position().y);
        // In the first steps after the release the feet may still touch the ground, so contact
        // counts as a landing from step 6 on.
        if (landed < 0 && i > 5 && rig.grounded()) landed = i;
        // Being upright is not enough, since a body can be upright in mid-air: the head must also
        // be back within a tenth of a fighter height of where it stood. This may happen on the
        // landing step itself.
        if (landed >= 0 && rig.upright() && rig.head().position().y < standing + 0.1f * fighterHeight()) standingAgain = i;
    }
    EXPECT_GE(top - standing, 2 * fighterHeight());
    ASSERT_GE(landed, 0);
    EXPECT_LE(landed * Engine::kStep, 2.0) << "back on the ground within 2 s of the release";
    ASSERT_GE(standingAgain, 0);
    EXPECT_LE((standingAgain - landed) * Engine::kStep, 2.0);
}

// Held level or with the thumb a little off the horizontal, as a real thumb holds it.
TEST(TrainingFighterLedge, WalkingOffAHighLedgeItDropsLikeAFallingBodyAndLandsBelow) {
    constexpr float kTop = 6, kEdge = 1.5f;
    for (float tilt : {0.0f, 0.15f, -0.15f}) {
        SCOPED_TRACE(tilt);
        test::Harness scratch;
        TrainingRig rig{scratch.dataDir()};
        // The block is 10 wide and 1 high around its centre, so it spans x from -8.5 to 1.5 and
        // its top lies at y = 6. The fighter starts at x = 0, 1.5 units short of the edge.
        scene_basics::block(rig.engine().scene(), "Ledge", "sol", {kEdge - 5, kTop - 0.5f}, {10, 1},
                            Color{0.8f, 0.6f, 0.4f});
        rig.engine().scene().find("Perso")->transform().setPosition(Vec3{kEdge - 1.5f, kTop, 0});
        rig.steps(50);
        ASSERT_GT(rig.lowestFoot(), kTop - 0.3f) << "it stands on the ledge";
        int left = -1, landed = -1;
        float fastest = 0;
        for (int i = 1; i <= 300 && landed < 0; ++i) {
            rig.hold({1, tilt});
            rig.steps(1);
            // Both conditions are needed: a stride can lift the feet while still over the ledge,
            // and the torso can pass the edge while a foot still stands on it.
            if (left < 0 && !rig.grounded() && rig.lowerTorso().position().x > kEdge) left = i;
            if (left < 0) continue;
            // Velocity is negative on the way down, so the sign is turned to keep the greatest
            // falling speed. The window is 50 steps, 1 s.
            if (i - left <= 50) fastest = std::max(fastest, -rig.lowerTorso().velocity().y);
            // The foot must be below 1 as well, or touching the ledge again at height 6 would pass
            // for the landing.
            if (rig.grounded() && rig.lowestFoot() < 1) landed = i;
        }
        ASSERT_GE(left, 0) << "it walked off the ledge";
        EXPECT_GE(fastest, 6) << "its torso falls at 6 units/s or more within 1 s of leaving the floor";
        ASSERT_GE(landed, 0) << "it reached the ground below";
        // Free fall from 6 units at twice the world's gravity takes about 0.55 s.
        EXPECT_LE((landed - left) * Engine::kStep, 1.2);
    }
}

TEST_F(TrainingFighter, KnockedFlatItIsUprightAgainWithinThreeSeconds) {
    for (Equilibre* e : rig.engine().scene().findAll<Equilibre>()) e->stun = 100;
    rig.upperTorso().addImpulse({-320, 30});
    rig.head().addImpulse({-60, 0});
    float lowestHead = rig.head().position().y;
    int up = -1;
    for (int i = 1; i <= 150 && up < 0; ++i) {
        rig.steps(1);
        lowestHead = std::min(lowestHead, rig.head().position().y);
        // Right after the shove the fighter still stands as before, so without the ten-step wait
        // the loop could end at once and report a recovery that had not happened.
        if (i > 10 && rig.upright() && rig.grounded() && rig.head().position().y > 0.7f * fighterHeight()) up = i;
    }
    EXPECT_LT(lowestHead, 0.5f * fighterHeight()) << "the shove really laid it down";
    EXPECT_GT(up, 0) << "standing again within 3 s";
}

TEST_F(TrainingFighter, TheCameraGlidesAfterAPointAboveTheWalkingFightersHead) {
    const Transform& camera = rig.engine().scene().find("Main Camera")->transform();
    const Transform& focus = rig.engine().scene().find("CameraFocus")->transform();
    rig.hold({1, 0});
    rig.steps(100);
    Vec2 head = rig.head().position();
    Vec2 at = camera.position().xy();
    // This also gives the bounds below their force: with the head beyond 5, head.x - 5 is above 0,
    // so a camera left at x = 0 would fail.
    ASSERT_GT(head.x, 5) << "it walked well away from where the camera started";
    EXPECT_NEAR(focus.position().y, head.y + 1.6f, 0.5f) << "the focus hovers above the head";
    EXPECT_LT(at.x, head.x) << "the camera trails the walk";
    EXPECT_GT(at.x, head.x - 5) << "and keeps up with it";
    EXPECT_NEAR(at.y, focus.position().y, 0.5f);
    rig.release();
    rig.steps(150);
    EXPECT_NEAR(camera.position().x, rig.head().position().x, 0.3f) << "it settles on a fighter that stops";
}

TEST_F(TrainingFighter, TheTrainingGroundReadsThePracticeLevels) {
    const LoadXmlData& levels = *rig.engine().scene().findComponent<LoadXmlData>();
    // An assertion rather than an expectation, because front() on an empty list is undefined.
    ASSERT_EQ(levels.levels.size(), 2u);
    EXPECT_EQ(levels.levels.front().at("name"), "First steps");
}

}  // namespace
}  // namespace ka
