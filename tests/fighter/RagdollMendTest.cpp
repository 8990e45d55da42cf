#include "fighter/RagdollMend.h"

#include <gtest/gtest.h>
#include <cmath>
#include <utility>
#include <vector>
#include "Harness.h"
#include "content/GameScenes.h"
#include "platform/GameObject.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"

namespace ka {
namespace {

constexpr int kHalfSecond = 25;
// The fight's start holds the heads until its count is over.
constexpr int kPastTheStart = 60;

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

// Held as a wedge holds it: nothing the fighter does moves it.
void holdFast(RigidBody& body) { body.setType(BodyType::Static); }

// The real fight scene: one of the red fighter's parts is caught far from the rest, as a part
// pressed into the ground is, while the upper torso is held where it stands, each until something
// moves it. Left so, the fighter would stay torn apart for good; it is whole again within half a
// second, and stays whole.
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
        h.steps(kPastTheStart);
        GameObject& red = *h.scene().find("Perso 2");
        auto* mend = red.getComponent<RagdollMend>();
        ASSERT_NE(mend, nullptr);
        GameObject& part = *red.findChild(c.part);
        part.transform().setPosition(part.transform().position() + Vec3{c.moved, 0});
        // Caught until something moves it out, as a wedged part is.
        std::vector<std::pair<RigidBody*, Vec2>> held;
        for (GameObject* o : {red.findChild("Corps d"), &part}) {
            auto* body = o->getComponent<RigidBody>();
            holdFast(*body);
            held.emplace_back(body, body->position());
        }

        int lastTorn = -1;
        for (int step = 0; step < 4 * kHalfSecond; ++step) {
            h.steps(1);
            for (auto& [body, at] : held) {
                if ((body->position() - at).length() > 1e-3f) body->setType(BodyType::Dynamic);
            }
            if (widestJoint(red) > mend->tornDistance) lastTorn = step;
            ASSERT_TRUE(allFinite(red)) << "step " << step;
        }
        EXPECT_GE(lastTorn, 0);
        EXPECT_LT(lastTorn, kHalfSecond);
    }
}

// A fighter the game itself holds apart (a carry freezes its parts where it takes them) is left
// as the game holds it.
TEST(RagdollMendTest, AFighterTheGameHoldsApartIsLeftAsItIs) {
    test::Harness h;
    registerGameScenes(h.registry());
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.steps(kPastTheStart);
    GameObject& red = *h.scene().find("Perso 2");
    auto* torso = red.findChild("Corps d")->getComponent<RigidBody>();
    torso->setFreezeRotation(true);
    holdFast(*torso);
    Transform& part = red.findChild("Corps 2 d")->transform();
    Vec3 caughtAt = part.position() + Vec3{3, 0, 0};
    part.setPosition(caughtAt);
    holdFast(*part.gameObject().getComponent<RigidBody>());
    h.steps(4 * kHalfSecond);
    EXPECT_GT(widestJoint(red), red.getComponent<RagdollMend>()->tornDistance);
    EXPECT_NEAR((part.position() - caughtAt).xy().length(), 0, 1e-3f);
}

}  // namespace
}  // namespace ka
