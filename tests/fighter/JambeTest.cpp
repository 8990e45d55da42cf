/*
 * Drives a pair of Jambe legs with a chosen travel direction and watches their states, angles and
 * foot limits. The fixture adds the legs to the scene that the fighter rig has already begun, and
 * the legs read their direction from the rig's control point. A test sets that direction with
 * travel(), steps the harness and reads the legs or the foot hinges. The legs also refer to each
 * other, so what one does depends on the state of its partner.
 */
#include "fighter/Jambe.h"

#include <gtest/gtest.h>
#include <cmath>
#include "FighterRig.h"
#include "platform/physics/HingeJoint.h"

namespace ka {
namespace {

// Two legs hinged to a fixed hip, far enough apart not to touch, each with a hinged foot. The rig's controller is switched
// off so that the test writes the direction the legs read.
class JambeTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([&](Scene& s) {
            GameObject& hips = s.createObject("Hanches");
            hips.transform().setPosition(Vec2{20, 2});
            hips.addComponent<RigidBody>().setType(BodyType::Static);
            for (int i = 0; i < 2; ++i) {
                // The legs stand at x 19 and 21, one on either side of the hip at 20.
                float x = 19.0f + 2.0f * static_cast<float>(i);
                // The pin is the top end of the limb: 1.6 + 0.4 = 2 is the height of the hip. The
                // foot's pin, 1.15 + 0.05 = 1.2, likewise meets the lower end of the leg at 1.6 -
                // 0.4.
                GameObject& legObject = limb(s, "Jambe", {x, 1.6f}, {0.1f, 0.8f}, hips, {0, 0.4f});
                GameObject& footObject = limb(s, "Pied", {x, 1.15f}, {0.1f, 0.1f}, legObject, {0, 0.05f});
                legs[i] = &legObject.addComponent<Jambe>();
                legs[i]->rb = legObject.getComponent<RigidBody>();
                legs[i]->pied = &footObject;
                legs[i]->DirectionBras = &fighter.controlPoint->gameObject();
                legs[i]->revSpeed = 200;
                feet[i] = footObject.getComponent<HingeJoint>();
            }
            // Linked after the loop, because both legs must exist first. They start in opposite
            // states, since two equal states would make them change on their own.
            legs[0]->jambe2 = &legs[1]->gameObject();
            legs[1]->jambe2 = &legs[0]->gameObject();
            legs[0]->state = 2;
            legs[1]->state = 1;
        });
        fighter.controller->setEnabled(false);
    }

    static GameObject& limb(Scene& s, const char* name, Vec2 at, Vec2 size, GameObject& above, Vec2 pin) {
        GameObject& o = s.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>().setSize(size);
        o.addComponent<RigidBody>().setGravityScale(0);
        auto& hinge = o.addComponent<HingeJoint>();
        hinge.connectedBody = above.getComponent<RigidBody>();
        hinge.anchor = pin;
        return o;
    }

    // Keeps the direction at length 1, so x must lie between -1 and 1; beyond that the square root
    // is NaN. travel(0) points straight up, which has no sideways part.
    void travel(float x) { fighter.controller->direction = Vec2{x, std::sqrt(1 - x * x)}; }

    test::Harness h;
    test::FighterRig fighter{h};
    Jambe* legs[2] = {nullptr, nullptr};
    HingeJoint* feet[2] = {nullptr, nullptr};
};

TEST_F(JambeTest, FootLimitsFollowTheTravelAndTheWeaponPushOrTheStanceWhenStill) {
    struct Case {
        float x;
        float w;
        int state;
        float lower, upper;
    };
    // Columns are x, w, state, lower and upper. With x and w both 0 the state decides: 1 gives -40
    // to 0 and 2 gives 0 to 40. Otherwise the state has no say, and 0.5 in either column gives 0
    // to 90, even against a travel of -0.5.
    const Case cases[] = {
        {0, 0, 1, -40, 0},     {0, 0, 2, 0, 40},     {0.5f, 0, 1, 0, 90},  {0, 0.5f, 2, 0, 90},
        {-0.5f, 0, 2, -90, 0}, {-0.5f, 0.5f, 1, 0, 90}, {0, -0.5f, 2, -90, 0},
        // Not pushing right is enough to bend the foot back, even with a small rightward travel.
        {0.05f, 0, 2, -90, 0}, {0, 0.05f, 1, -90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.w << " state " << c.state);
        legs[0]->state = c.state;
        // 3 minus the state swaps 1 and 2, so the legs never begin a case in a shared state that
        // they would have to resolve by changing.
        legs[1]->state = 3 - c.state;
        travel(c.x);
        legs[0]->WeaponMoove = Vec2{c.w, 0};
        h.steps(1);
        EXPECT_FLOAT_EQ(feet[0]->lowerAngle(), c.lower);
        EXPECT_FLOAT_EQ(feet[0]->upperAngle(), c.upper);
    }
}

TEST_F(JambeTest, TwoLegsInTheSameStateSettleIntoOppositeStates) {
    // The fixture left the first leg in state 2 as well, so both now match. Which leg gives way is
    // left open; the test asks just that they differ after three steps.
    legs[1]->state = 2;
    h.steps(3);
    EXPECT_NE(legs[0]->state, legs[1]->state);
}

TEST_F(JambeTest, StandingStillTheLegsKeepTheirStatesAndTurnApart) {
    travel(0);
    h.steps(30);
    EXPECT_EQ(legs[0]->state, 2);
    EXPECT_EQ(legs[1]->state, 1);
    EXPECT_LT(legs[0]->anglejambe, -45) << "turning one way with nothing to reverse it";
    EXPECT_GT(legs[1]->anglejambe, 45);
}

// At a reversal the two legs may share a state for one step before they settle again.
TEST_F(JambeTest, WalkingTheLegsReverseOnceTheyHaveSwungPast45DegreesApart) {
    travel(1);
    int reversals = 0, sharedSteps = 0;
    float widest = 0;
    for (int i = 0; i < 200; ++i) {
        // Taken before the step, so that a change of direction during it counts as one reversal.
        float before = legs[0]->direction;
        h.steps(1);
        reversals += legs[0]->direction != before;
        widest = std::max(widest, std::abs(legs[0]->anglejambe));
        // Counts consecutive steps in a shared state and starts over as soon as the legs differ,
        // so separate single steps pass while two in a row fail.
        sharedSteps = legs[0]->state == legs[1]->state ? sharedSteps + 1 : 0;
        ASSERT_LE(sharedSteps, 1) << "step " << i;
    }
    EXPECT_GE(reversals, 3);
    EXPECT_GT(widest, 45);
    EXPECT_LT(widest, 90) << "each swing turns back soon after passing 45 degrees";
}

}  // namespace
}  // namespace ka
