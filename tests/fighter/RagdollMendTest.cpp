#include "fighter/RagdollMend.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "Harness.h"
#include "content/GameScenes.h"
#include "platform/GameObject.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"

namespace ka {
namespace {

// How far apart the two ends of the red fighter's most strained joint are.
float widestJoint(GameObject& fighter) {
    float widest = 0;
    for (HingeJoint* joint : fighter.getComponentsInChildren<HingeJoint>()) {
        if (joint->connected()) widest = std::max(widest, (joint->worldAnchor() - joint->connectedWorldAnchor()).length());
    }
    return widest;
}

bool allFinite(GameObject& fighter) {
    for (RigidBody* body : fighter.getComponentsInChildren<RigidBody>()) {
        Vec2 p = body->position();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(body->rotation())) return false;
    }
    return true;
}

// The real fight scene: one of the red fighter's parts is caught far from the rest, as a part
// pressed into the ground is, while the upper torso is held where it stands. Without the mend the
// fighter stays torn apart for as long as the part is caught; with it, the fighter is whole again
// within the mend's delay, and again every time the catch tears it.
TEST(RagdollMendTest, AFighterWithAPartCaughtFarAwayIsPutBackTogether) {
    struct Catch {
        const char* part;
        Vec2 moved;  // from where the part stands
    };
    for (Catch c : {Catch{"Corps 2 d", {3, 0}}, Catch{"BrasBas", {-2.5f, -1.5f}}, Catch{"Jambe 2", {0, 4}}}) {
        SCOPED_TRACE(c.part);
        test::Harness h;
        registerGameScenes(h.registry());
        ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
        h.steps(2);
        GameObject& red = *h.scene().find("Perso 2");
        auto* mend = red.getComponent<RagdollMend>();
        ASSERT_NE(mend, nullptr);
        auto* torso = red.findChild("Corps d")->getComponent<RigidBody>();
        torso->setFreezeX(true);
        torso->setFreezeY(true);
        torso->setFreezeRotation(true);
        GameObject& part = *red.findChild(c.part);
        part.transform().setPosition(part.transform().position() + Vec3{c.moved, 0});
        part.addComponent<FixedJoint>();
        h.steps(1);
        ASSERT_GT(widestJoint(red), mend->tornDistance);

        int tornInARow = 0, longestTorn = 0;
        for (int step = 0; step < 4 * mend->tornSteps; ++step) {
            h.steps(1);
            tornInARow = widestJoint(red) > mend->tornDistance ? tornInARow + 1 : 0;
            longestTorn = std::max(longestTorn, tornInARow);
            ASSERT_TRUE(allFinite(red)) << "step " << step;
        }
        EXPECT_LE(longestTorn, mend->tornSteps);
    }
}

// A joint flung open for a moment closes by itself: the fighter is left to the physics.
TEST(RagdollMendTest, AJointOpenedForAMomentIsLeftAlone) {
    test::Harness h;
    registerGameScenes(h.registry());
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.steps(2);
    GameObject& red = *h.scene().find("Perso 2");
    auto* mend = red.getComponent<RagdollMend>();
    Transform& forearm = red.findChild("BrasBas")->transform();
    forearm.setPosition(forearm.position() + Vec3{0, 2, 0});
    Vec3 head = red.findChild("Tete (3)")->transform().position();
    h.steps(1);
    EXPECT_GT(widestJoint(red), mend->tornDistance);
    int longest = 0;
    for (int step = 0; step < 2 * mend->tornSteps; ++step) {
        h.steps(1);
        longest = std::max(longest, mend->tornFor());
    }
    EXPECT_LT(longest, mend->tornSteps);
    EXPECT_LT(widestJoint(red), mend->tornDistance);
    EXPECT_LT((red.findChild("Tete (3)")->transform().position() - head).xy().length(), 1.0f);
}

}  // namespace
}  // namespace ka
