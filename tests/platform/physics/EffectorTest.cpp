#include <gtest/gtest.h>

#include <cmath>
#include "Harness.h"
#include "PhysicsScene.h"
#include "platform/physics/AreaEffector.h"
#include "platform/physics/PointEffector.h"

namespace ka {
namespace {

constexpr int kPushedLayer = 4;
// Forces are applied after a step for the next one: a rewrite shows one step late.
constexpr float kOneStepOfForce = 5 * Engine::fixedDeltaTime();  // magnitude 5 on a mass of 1

// An effector region around the origin and two weightless balls inside it: one on the pushed
// layer, one on the default layer.
class EffectorTest : public ::testing::Test {
protected:
    template <class E>
    E& build(float rotation = 0) {
        E* effector = nullptr;
        h.build([&](Scene& s) {
            GameObject& region = s.createObject("Region");
            region.transform().setRotation(rotation);
            auto& box = region.addComponent<BoxCollider>();
            box.setSize({10, 10});
            box.setTrigger(true);
            effector = &region.addComponent<E>();
            effector->forceMagnitude = 5;
            effector->colliderMask = 1u << kPushedLayer;
            pushed = &test::dynamicBall(s, "Pushed", {1, 1}, 0.2f);
            pushed->gameObject().setLayer(kPushedLayer);
            ignored = &test::dynamicBall(s, "Ignored", {-1, -1}, 0.2f);
            for (RigidBody* b : {pushed, ignored}) b->setGravityScale(0);
        });
        return *effector;
    }

    test::Harness h;
    RigidBody *pushed = nullptr, *ignored = nullptr;
};

TEST_F(EffectorTest, AnAreaEffectorPushesMaskedLayersAlongItsAngleInItsOwnOrWorldAxes) {
    auto& area = build<AreaEffector>(90);
    area.forceAngle = 0;  // along the region's own x axis, which points up
    h.steps(10);
    EXPECT_GT(pushed->velocity().y, 0.5f);
    EXPECT_NEAR(pushed->velocity().x, 0, 1e-3f);
    EXPECT_EQ(ignored->velocity(), Vec2{});

    area.useWorldAxes = true;
    Vec2 before = pushed->velocity();
    h.steps(10);
    EXPECT_GT(pushed->velocity().x, 0.5f);
    EXPECT_NEAR(pushed->velocity().y, before.y + kOneStepOfForce, 1e-4f) << "the step after a change was already pushed";
}

TEST_F(EffectorTest, APointEffectorPushesAwayFromItsCentreAndTheGameMayRewriteIt) {
    auto& point = build<PointEffector>();
    h.steps(10);
    Vec2 v = pushed->velocity();
    EXPECT_GT(v.x, 0.3f);
    EXPECT_NEAR(v.x, v.y, 1e-3f) << "along the line from the centre";
    EXPECT_EQ(ignored->velocity(), Vec2{});

    point.colliderMask = 1u;  // the default layer only
    point.forceMagnitude = -5;
    h.steps(10);
    EXPECT_NEAR(pushed->velocity().x, v.x + kOneStepOfForce * std::sqrt(0.5f), 1e-4f);
    EXPECT_GT(ignored->velocity().x, 0.3f) << "pulled in towards the centre";
}

TEST_F(EffectorTest, FalloffWeakensThePushWithDistance) {
    auto& point = build<PointEffector>();
    point.falloff = PointEffector::Falloff::InverseSquare;
    pushed->transform().setPosition(Vec2{4, 0});
    h.steps(2);  // the first step finds the overlap, the second carries the force
    // Full force within one metre; at four metres a sixteenth of it.
    EXPECT_NEAR(pushed->velocity().x, 5.0f / 16 * Engine::fixedDeltaTime(), 1e-4f);
}

}  // namespace
}  // namespace ka
