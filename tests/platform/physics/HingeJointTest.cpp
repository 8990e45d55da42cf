#include <gtest/gtest.h>

#include "Harness.h"
#include "PhysicsScene.h"
#include "platform/physics/HingeJoint.h"

namespace ka {
namespace {

// A bar one metre long pinned at its left end to a fixed frame; gravity swings it down
// (clockwise, negative angles).
class HingeJointTest : public ::testing::Test {
protected:
    void SetUp() override {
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

}  // namespace
}  // namespace ka
