#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "Harness.h"
#include "PhysicsScene.h"
#include "platform/Log.h"
#include "platform/physics/HingeJoint.h"

namespace ka {
namespace {

// A bar one metre long pinned at its left end to a fixed frame; gravity swings it down
// (clockwise, negative angles).
class HingeJointTest : public ::testing::Test {
protected:
    void SetUp() override { build(h, bar, hinge); }

    static void build(test::Harness& h, RigidBody*& bar, HingeJoint*& hinge) {
        h.build([&](Scene& s) {
            GameObject& frame = s.createObject("Frame");
            frame.transform().setPosition(Vec2{0, 5});
            frame.addComponent<RigidBody>().setType(BodyType::Static);
            bar = &test::dynamicBox(s, "Bar", {0.5f, 5}, {1, 0.1f});
            bar->setAngularDrag(2);
            hinge = &frame.addComponent<HingeJoint>();
            hinge->connectedBody = bar;
            hinge->setUseLimits(true);
            hinge->setLimits(-30, 45);
        });
    }

    test::Harness h;
    RigidBody* bar = nullptr;
    HingeJoint* hinge = nullptr;
};

TEST_F(HingeJointTest, LimitsHoldInDegreesAndWidenedLimitsWakeTheBar) {
    EXPECT_TRUE(hinge->connected());
    EXPECT_NEAR(hinge->angle(), 0, 1e-4f);
    h.steps(200);
    EXPECT_NEAR(hinge->angle(), -30, 1.5f);
    EXPECT_NEAR(bar->rotation(), -30, 1.5f);
    ASSERT_FALSE(bar->isAwake()) << "the bar has come to rest";

    hinge->setLimits(-90, 45);
    h.steps(300);
    EXPECT_NEAR(hinge->angle(), -90, 1.5f);
}

TEST_F(HingeJointTest, TheMotorTurnsAtItsSpeedInDegreesPerSecond) {
    hinge->setUseLimits(false);
    hinge->setMaxMotorTorque(1000);
    hinge->setMotorSpeed(90);
    hinge->setUseMotor(true);
    h.steps(50);
    EXPECT_NEAR(hinge->angularSpeed(), 90, 1);
    EXPECT_NEAR(hinge->angle(), 90, 5);
}

// Box2D cannot take an undefined or impossible value: the joint refuses it and says so once; the
// bar hangs as before, or, from a joint that cannot be made at all, falls free, but every pose
// stays defined.
TEST_F(HingeJointTest, UndefinedOrImpossibleValuesAreRefusedAndTheJointHolds) {
    // This test's own bar for each case.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void(HingeJoint&)> give;
        bool holds = true;
    };
    const Case cases[] = {
        {"undefined limit", [](HingeJoint& j) { j.setLimits(kNaN, 45); }},
        {"limits the wrong way round", [](HingeJoint& j) { j.setLimits(45, -30); }},
        {"infinite motor speed", [](HingeJoint& j) { j.setMotorSpeed(kInfinity); j.setUseMotor(true); }},
        {"negative motor torque", [](HingeJoint& j) { j.setMaxMotorTorque(-5); j.setUseMotor(true); }},
        {"undefined anchor", [](HingeJoint& j) { j.anchor = {kNaN, 0}; j.setEnableCollision(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness fresh;
        RigidBody* freshBar = nullptr;
        HingeJoint* freshHinge = nullptr;
        build(fresh, freshBar, freshHinge);
        Log::clear();
        c.give(*freshHinge);
        c.give(*freshHinge);
        fresh.steps(200);
        Vec2 p = freshBar->position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(freshBar->rotation()));
        EXPECT_EQ(freshHinge->connected(), c.holds);
        if (c.holds) {
            EXPECT_NEAR(p.y, 5, 0.6f) << "the bar still hangs from the frame";
        }
        const auto& lines = Log::lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const Log::Line& l) { return l.text.rfind("Joint on 'Frame': refused", 0) == 0; }),
                  1);
    }
}

}  // namespace
}  // namespace ka
