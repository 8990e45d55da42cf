#include "fighter/RagdollMend.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "Harness.h"
#include "content/GameScenes.h"
#include "platform/GameObject.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"

namespace ka {
namespace {

constexpr int kHalfSecond = 25;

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

void freeze(RigidBody& body) {
    body.setFreezeX(true);
    body.setFreezeY(true);
    body.setFreezeRotation(true);
}

// The real fight scene: one of the red fighter's parts is caught far from the rest, as a part
// pressed into the ground is, while the upper torso is held where it stands. Left so, the fighter
// would stay torn apart for as long as both are held; it is whole again within half a second, and
// stays whole.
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
        freeze(*red.findChild("Corps d")->getComponent<RigidBody>());
        GameObject& part = *red.findChild(c.part);
        part.transform().setPosition(part.transform().position() + Vec3{c.moved, 0});
        freeze(*part.getComponent<RigidBody>());

        int lastTorn = -1;
        for (int step = 0; step < 4 * kHalfSecond; ++step) {
            h.steps(1);
            if (widestJoint(red) > mend->tornDistance) lastTorn = step;
            ASSERT_TRUE(allFinite(red)) << "step " << step;
        }
        EXPECT_GE(lastTorn, 0);
        EXPECT_LT(lastTorn, kHalfSecond);
    }
}

}  // namespace
}  // namespace ka
