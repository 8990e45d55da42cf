/*
 * Builds one scene of overlapping colliders and asks the physics world which of them lies at a
 * given point. The objects differ in depth, layer, trigger flag and enabled state, so one query
 * point can give a different answer as the layer mask or those states change. The queries run
 * without stepping the engine.
 */
#include <gtest/gtest.h>

#include "Harness.h"
#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

namespace ka {
namespace {

TEST(OverlapPoint, ReturnsTheNearestColliderAtThePointAmongTheAskedLayers) {
    test::Harness h;
    Collider *back = nullptr, *trigger = nullptr, *disabled = nullptr, *onChild = nullptr;
    h.build([&](Scene& s) {
        GameObject& b = s.createObject("Back");
        b.transform().setPosition(Vec3{0, 0, 5});
        back = &b.addComponent<BoxCollider>();
        // Spans -2 to 2 on both axes, so (-1.5, 1.5) hits this box alone while (3, 3) hits
        // nothing.
        static_cast<BoxCollider*>(back)->setSize({4, 4});

        GameObject& t = s.createObject("Trigger");
        t.transform().setPosition(Vec3{0.5f, 0, -1});
        t.setLayer(3);
        auto& circle = t.addComponent<CircleCollider>();
        circle.setTrigger(true);
        trigger = &circle;

        GameObject& d = s.createObject("Disabled");
        // The smallest z of the three at the origin, so it would win the first queries if being
        // disabled did not take it out.
        d.transform().setPosition(Vec3{0, 0, -9});
        disabled = &d.addComponent<BoxCollider>();

        // A collider on a child object rides on its parent's body.
        RigidBody& body = test::dynamicBox(s, "Body", {10, 0});
        body.setGravityScale(0);
        GameObject& arm = s.createObject("Arm", &body.transform());
        arm.transform().setLocalPosition(Vec2{2, 0});
        onChild = &arm.addComponent<CircleCollider>();
    });
    disabled->setEnabled(false);
    Physics& physics = h.engine().physics();

    EXPECT_EQ(physics.overlapPoint({0.3f, 0}), trigger) << "triggers count and the smallest z wins";
    EXPECT_EQ(physics.overlapPoint({0.3f, 0}, ~(1u << 3)), back);
    EXPECT_EQ(physics.overlapPoint({-1.5f, 1.5f}), back);
    EXPECT_EQ(physics.overlapPoint({3, 3}), nullptr);
    // The arm sits at world x = 10 + 2 = 12, well outside the body's own box, which ends at 10.5.
    EXPECT_EQ(physics.overlapPoint({12, 0}), onChild);
    EXPECT_EQ(onChild->attachedBody(), h.scene().find("Body")->getComponent<RigidBody>());

    disabled->setEnabled(true);
    EXPECT_EQ(physics.overlapPoint({0.3f, 0}), disabled);
    disabled->gameObject().setActive(false);
    EXPECT_EQ(physics.overlapPoint({0.3f, 0}), trigger) << "an inactive object's collider takes part in nothing";
}

}  // namespace
}  // namespace ka
