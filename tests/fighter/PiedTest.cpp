/*
 * Checks how a foot touching tagged ground lifts the fighter's torso and refreshes the
 * controller's ColTime. PiedScene builds one strip of ground and one foot touching its top or
 * underside, and wires the foot to the rig's torso and controller. The tests then step the
 * physics, move the foot by hand, and read the lift from the torso's height together with the
 * foot's haut flag and ColTime.
 */
#include "fighter/Pied.h"

#include <gtest/gtest.h>
#include "FighterRig.h"

namespace ka {
namespace {

// A foot standing on a strip of ground that lifts the rig's floating torso.
class PiedScene {
public:
    // The foot stands on the ground, or (below) touches its underside.
    PiedScene(const char* groundTag, float puissanceJump, bool below = false) {
        h.build([&](Scene& s) {
            GameObject& ground = s.createObject("Ground");
            ground.tag = groundTag;
            // The strip spans y -1 to 0, so a 0.2 foot centred at 0.1 or -1.1 just meets its top
            // or its underside.
            ground.transform().setPosition(Vec2{10, -0.5f});
            ground.addComponent<BoxCollider>().setSize({4, 1});

            GameObject& footObject = s.createObject("Pied");
            footObject.transform().setPosition(Vec2{10, below ? -1.1f : 0.1f});
            footObject.addComponent<BoxCollider>().setSize({0.2f, 0.2f});
            footBody = &footObject.addComponent<RigidBody>();
            foot = &footObject.addComponent<Pied>();
            foot->rg = fighter.torso;
            foot->DirectionJoueur = fighter.controller;
            foot->puissanceJump = puissanceJump;
        });
    }

    float torsoY() const { return fighter.torso->position().y; }

    test::Harness h;
    // Built from h, so it must stay declared after it.
    test::FighterRig fighter{h};
    RigidBody* footBody = nullptr;
    Pied* foot = nullptr;
};

TEST(PiedTest, StandingOnTheGroundLiftsTheTorsoAtItsRateAndBouncyGroundAlwaysAt25) {
    struct Case {
        const char* ground;
        float puissanceJump;
        float lift;
    };
    // On "sol" the lift is 5.5 plus puissanceJump, on "rebond" 25 whatever puissanceJump is.
    for (Case c : {Case{"sol", 10, 15.5f}, Case{"sol", 0, 5.5f}, Case{"rebond", 10, 25}, Case{"rebond", 0, 25}}) {
        SCOPED_TRACE(testing::Message() << c.ground << " " << c.puissanceJump);
        PiedScene scene(c.ground, c.puissanceJump);
        scene.h.steps(1);
        ASSERT_TRUE(scene.foot->haut);
        EXPECT_EQ(scene.fighter.controller->ColTime, 100);
        EXPECT_EQ(scene.foot->rgPied.get(), scene.footBody);

        // Measured after the step that made the contact, so all ten steps lift: 10 * 15.5 * 0.02
        // gives 3.1 units in the first case.
        float y = scene.torsoY();
        scene.h.steps(10);
        EXPECT_NEAR(scene.torsoY() - y, 10 * c.lift * 0.02f, 1e-3f);
    }
}

// A lift from a platform's underside would hold the fighter up against it.
TEST(PiedTest, AnyOtherGroundAndGroundTouchedFromBelowNeitherLiftNorOpenTheWindow) {
    struct Case {
        const char* ground;
        bool below;
    };
    for (Case c : {Case{"mur", false}, Case{"sol", true}, Case{"rebond", true}}) {
        SCOPED_TRACE(testing::Message() << c.ground << (c.below ? " from below" : ""));
        PiedScene scene(c.ground, 10, c.below);
        // Zeroed so that any opening of the window would show as 100.
        scene.fighter.controller->ColTime = 0;
        // Upward, which presses a foot below the strip against its underside.
        scene.footBody->setVelocity({0, 5});
        scene.h.steps(5);
        EXPECT_FALSE(scene.foot->haut);
        EXPECT_EQ(scene.fighter.controller->ColTime, 0);
        // And leaving it does not open the window either.
        scene.footBody->transform().setPosition(Vec2{10, c.below ? -3.0f : 3.0f});
        scene.h.steps(2);
        EXPECT_EQ(scene.fighter.controller->ColTime, 0);
    }
}

TEST(PiedTest, TheLiftStopsAfterAHundredStepsOrWhenTheFootLeavesTheGround) {
    PiedScene scene("sol", 0);
    // One step to make the touch, then the hundred steps of lift.
    scene.h.steps(101);
    EXPECT_TRUE(scene.foot->haut);
    scene.h.steps(1);
    EXPECT_FALSE(scene.foot->haut) << "a hundred steps since the touch";
    float y = scene.torsoY();
    scene.h.steps(5);
    EXPECT_FLOAT_EQ(scene.torsoY(), y);

    // Leaving the ground refreshes the window; landing again restarts the lift.
    scene.fighter.controller->ColTime = 3;
    // Its lower edge is now 0.3 above the ground, so the contact ends and the foot has to fall
    // back.
    scene.footBody->transform().setPosition(Vec2{10, 0.4f});
    scene.h.steps(1);
    EXPECT_EQ(scene.fighter.controller->ColTime, 100);
    EXPECT_FALSE(scene.foot->haut);
    // Stops on the very step of landing, so TimeControll is read before it counts again; the bound
    // of 50 keeps a foot that never lands from hanging the test.
    for (int i = 0; i < 50 && !scene.foot->haut; ++i) scene.h.steps(1);
    EXPECT_TRUE(scene.foot->haut);
    EXPECT_EQ(scene.foot->TimeControll, 0);
}

}  // namespace
}  // namespace ka
