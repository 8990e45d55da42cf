/*
 * Checks how colliders carry their shape, size and friction into the physics world, by letting
 * bodies fall, rest or slide for a set number of steps and measuring where they end up. Scenes
 * that need a floor get one from a shared helper, with its top at y = 0. Rest heights test
 * geometry, including scaling and offsets; travelled distances test friction on side and top
 * faces; one test feeds in poses that are not finite.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include "Harness.h"
#include "PhysicsScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PolygonCollider.h"

namespace ka {
namespace {

TEST(ColliderScale, ScalingAnObjectRebuildsItsColliderAtTheNewSize) {
    test::Harness h;
    RigidBody* box = nullptr;
    h.build([&](Scene& s) {
        test::floorAt(s);
        box = &test::dynamicBox(s, "Box", {0, 0.5f});
    });
    h.steps(10);
    EXPECT_NEAR(box->position().y, 0.5f, 0.02f);
    Physics& physics = h.engine().physics();
    // The unit box reaches from -0.5 to 0.5 in x, so 0.8 is outside; at double scale it reaches 1
    // and the same x is inside.
    EXPECT_EQ(physics.overlapPoint({0.8f, 0.5f}), nullptr);

    box->transform().setLocalScale(Vec2{2, 2});
    // Doubling about the centre at 0.5 puts the bottom at -0.5, inside the floor, so the solver
    // needs some steps to lift the box to y = 1.
    h.steps(60);
    EXPECT_NEAR(box->position().y, 1, 0.02f) << "the doubled box rests on its new bottom";
    EXPECT_EQ(physics.overlapPoint({0.8f, 1}), box->gameObject().getComponent<Collider>());
}

// A pose gone non-finite must not take the game down: a collider with no body to join (one that
// lost its body, or is placed there) stays out of the world, logged, instead of aborting in Box2D.
TEST(ColliderScale, AColliderOnANonFinitePoseStaysOutOfTheWorld) {
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        test::Harness h;
        h.build([&](Scene& s) {
            GameObject& lost = s.createObject("Lost");
            lost.transform().setPosition(Vec2{bad, 0});
            lost.addComponent<BoxCollider>();
        });
        h.steps(1);
        EXPECT_TRUE(Log::contains("Collider on Lost left out of the world: its pose is not finite")) << bad;
        EXPECT_EQ(h.engine().physics().overlapPoint({0, 0}), nullptr);
    }
}

struct ShapeCase {
    const char* name;
    void (*add)(GameObject&);
    float restingHeight;  // of the object's origin on the floor
};

TEST(ColliderShapes, EachShapeRestsOnTheFloorAtItsOwnExtent) {
    const ShapeCase cases[] = {
        {"capsule standing", [](GameObject& o) { o.addComponent<CapsuleCollider>().setSize({0.4f, 2}); }, 1},
        {"capsule lying",
         [](GameObject& o) {
             auto& c = o.addComponent<CapsuleCollider>();
             c.setSize({2, 0.4f});
             c.setDirection(CapsuleCollider::Direction::Horizontal);
         },
         0.2f},
        {"concave L",
         [](GameObject& o) {
             // The corner at (-0.5, -0.5) makes the outline concave; the lowest edge is at -1, so
             // the origin rests at 1.
             o.addComponent<PolygonCollider>().setPoints({{-1, -1}, {1, -1}, {1, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}});
         },
         1},
        {"offset circle",
         [](GameObject& o) {
             auto& c = o.addComponent<CircleCollider>();
             c.setRadius(0.5f);
             // The lowest point is the offset of -1 less the radius of 0.5, so the origin rests at
             // 1.5.
             c.setOffset({0, -1});
         },
         1.5f},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::Harness h;
        RigidBody* body = nullptr;
        h.build([&](Scene& s) {
            test::floorAt(s);
            GameObject& o = s.createObject("Shape");
            o.transform().setPosition(Vec2{0, 3});
            c.add(o);
            body = &o.addComponent<RigidBody>();
            // Without this the L or the standing capsule could tip over and rest at another
            // height.
            body->setFreezeRotation(true);
        });
        h.steps(150);
        EXPECT_NEAR(body->position().y, c.restingHeight, 0.03f);
    }
}

// A box pushed into a wall every step, as a fighter's control point pushes a fighter: the wall's
// side friction decides whether it grips the box or lets it slide down; its top still grips.
struct SideGrip {
    const char* name;
    bool sideFrictionSet;
    bool slides;
};

class ColliderSideFriction : public ::testing::TestWithParam<SideGrip> {};

TEST_P(ColliderSideFriction, DecidesWhetherAWallHoldsWhatIsPushedAgainstIt) {
    const SideGrip& grip = GetParam();
    test::Harness h;
    RigidBody* box = nullptr;
    h.build([&](Scene& s) {
        GameObject& w = s.createObject("Wall");
        w.transform().setPosition(Vec2{1, 0});
        auto& wall = w.addComponent<BoxCollider>();
        wall.setSize({1, 20});
        wall.setFriction(1);
        if (grip.sideFrictionSet) wall.setSideFriction(0);
        // The wall's left face is at 1 - 0.5 = 0.5, exactly where the box's right face starts, so
        // the push presses them together from the first step.
        box = &test::dynamicBox(s, "Pushed", {0, 5}, {1, 1});
        box->setFreezeRotation(true);
    });
    for (int i = 0; i < 50; ++i) {
        // Box2D clears applied forces after a step, so the push is repeated for each one.
        box->addForce({200, 0});
        h.steps(1);
    }
    // Free fall over these 50 steps, one second, would be about 4.9, so a drop of more than 2
    // tells sliding from the small slip allowed to a gripped box.
    if (grip.slides) {
        EXPECT_LT(box->position().y, 5 - 2) << "it slid down the wall";
    } else {
        EXPECT_GT(box->position().y, 5 - 0.5f) << "the wall held it up";
    }
}

INSTANTIATE_TEST_SUITE_P(Walls, ColliderSideFriction,
                         ::testing::Values(SideGrip{"Gripping", false, false}, SideGrip{"Slippery", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColliderSideFriction, TheTopFaceKeepsItsFriction) {
    test::Harness h;
    RigidBody* box = nullptr;
    h.build([&](Scene& s) {
        GameObject& f = test::floorAt(s);
        auto* floor = f.getComponent<BoxCollider>();
        floor->setFriction(1);
        floor->setSideFriction(0);
        box = &test::dynamicBox(s, "Sliding", {0, 0.5f}, {1, 1});
        box->setFreezeRotation(true);
    });
    h.steps(5);
    box->setVelocity({4, 0});
    h.steps(50);
    // Without friction, 4 units per second for one second would carry it to x = 4.
    EXPECT_LT(box->position().x, 1.5f) << "friction on the top face stopped it";
}

}  // namespace
}  // namespace ka
