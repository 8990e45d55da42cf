#include "fighter/Equilibre.h"

#include <gtest/gtest.h>
#include <cmath>
#include "Harness.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace ka {
namespace {

// A torso segment floating without gravity, tilted by 20 degrees.
class EquilibreTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([&](Scene& s) {
            GameObject& torso = s.createObject("Corps");
            torso.transform().setPose(Vec2{0, 2}, 20);
            torso.addComponent<BoxCollider>().setSize({0.4f, 1});
            body = &torso.addComponent<RigidBody>();
            body->setGravityScale(0);
            balance = &torso.addComponent<Equilibre>();
        });
    }

    test::Harness h;
    RigidBody* body = nullptr;
    Equilibre* balance = nullptr;
};

// The tilt is measured before the step's turn takes effect, so the correction lags a step and
// the segment rocks a little on its way upright.
TEST_F(EquilibreTest, TurnsTheSegmentUprightAgainstItsMeasuredTilt) {
    h.steps(1);
    EXPECT_NEAR(balance->rot, std::sin(10 * kDegToRad), 1e-5f);
    EXPECT_NEAR(balance->revSpeed, -5000 * balance->rot, 1e-2f);
    EXPECT_NEAR(body->rotation(), 21, 1e-3f) << "the first step turns at the initial 50 degrees per second";
    h.steps(1);
    EXPECT_NEAR(body->rotation(), 21 - 5000 * std::sin(10 * kDegToRad) * 0.02f, 1e-2f);
    h.steps(80);
    EXPECT_NEAR(body->rotation(), 0, 0.5f);
}

TEST_F(EquilibreTest, AStunOf100LeavesTheSegmentLimpForExactly25Steps) {
    balance->stun = 100;
    h.steps(25);
    EXPECT_NEAR(body->rotation(), 20, 1e-3f) << "nothing turned it while stunned";
    EXPECT_LT(balance->stun, 1);
    EXPECT_GT(balance->stun, 0);

    h.steps(1);
    EXPECT_LT(body->rotation(), 19) << "balancing is back on the 26th step";
    h.steps(80);
    EXPECT_NEAR(body->rotation(), 0, 0.5f);
}

}  // namespace
}  // namespace ka
