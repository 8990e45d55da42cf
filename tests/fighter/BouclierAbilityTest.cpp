/*
 * Follows a shield bubble through growth, hits and restart, using real collisions with a thrown
 * ball. The bubble gains growFactor each step up to sizeMax; once it is nearly full, a hit takes
 * one off its size and ends the growth until the object is switched off and on. The tests count
 * steps exactly, so the values set in SetUp and the expected sizes belong together.
 */
#include "fighter/BouclierAbility.h"

#include <gtest/gtest.h>
#include "Harness.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"

namespace ka {
namespace {

// A bubble held in place at the origin, and a weapon ball that can be thrown at it.
class BouclierAbilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([&](Scene& s) {
            bubbleObject = &s.createObject("Bouclier");
            bubbleObject->addComponent<CircleCollider>().setRadius(0.5f);
            auto& body = bubbleObject->addComponent<RigidBody>();
            // Frozen on both axes and in rotation, so a hit cannot push the bubble out of the next
            // throw's path.
            body.setFreezeX(true);
            body.setFreezeY(true);
            body.setFreezeRotation(true);
            bubble = &bubbleObject->addComponent<BouclierAbility>();
            bubble->sizeMax = 3;
            bubble->growFactor = 0.5f;

            GameObject& blade = s.createObject("Lame");
            blade.tag = "arme";
            blade.transform().setPosition(Vec2{20, 0});
            blade.addComponent<CircleCollider>().setRadius(0.2f);
            weapon = &blade.addComponent<RigidBody>();
            weapon->setGravityScale(0);
        });
    }

    // Sends the ball left from x = 3 at 20 units/s; ten steps would carry it 4 units, past the
    // bubble's centre if nothing stopped it. It is then parked at x = 20 for one step so that the
    // contact ends and the next throw begins a new one.
    void throwWeapon() {
        weapon->transform().setPosition(Vec2{3, 0});
        weapon->setVelocity({-20, 0});
        h.steps(10);
        weapon->transform().setPosition(Vec2{20, 0});
        weapon->setVelocity({});
        h.steps(1);
    }

    test::Harness h;
    GameObject* bubbleObject = nullptr;
    BouclierAbility* bubble = nullptr;
    RigidBody* weapon = nullptr;
};

TEST_F(BouclierAbilityTest, GrowsToItsFullSizeAndEachLaterHitShrinksItByOneForGood) {
    EXPECT_FLOAT_EQ(bubble->baseSize, 1);
    // Three steps of 0.5 from the base size 1 give 2.5, exactly the threshold, which has to be
    // exceeded.
    h.steps(3);
    EXPECT_FLOAT_EQ(bubble->size, 2.5f);
    EXPECT_FALSE(bubble->reachMaxSize) << "2.5 is not above 3 / 1.2";
    // The fourth step reaches 3 and the fifth shows that the size stops there.
    h.steps(2);
    EXPECT_FLOAT_EQ(bubble->size, 3);
    EXPECT_TRUE(bubble->reachMaxSize);
    EXPECT_FLOAT_EQ(bubbleObject->transform().localScale().x, 3);

    throwWeapon();
    EXPECT_TRUE(bubble->attackedShield);
    // A throw runs 11 steps, ample to grow back at 0.5 a step, so a size of 2 shows both a single
    // loss and the end of growth.
    EXPECT_FLOAT_EQ(bubble->size, 2);
    throwWeapon();
    EXPECT_FLOAT_EQ(bubble->size, 1);
    h.steps(5);
    EXPECT_FLOAT_EQ(bubble->size, 1) << "a hit bubble stops growing";

    // Switched off and on again it starts over from its base size.
    bubbleObject->setActive(false);
    bubbleObject->setActive(true);
    // The reset comes with the switching on itself, before any step runs.
    EXPECT_FLOAT_EQ(bubble->size, 1);
    EXPECT_FALSE(bubble->attackedShield);
    EXPECT_FALSE(bubble->reachMaxSize);
    h.steps(4);
    EXPECT_FLOAT_EQ(bubble->size, 3);
}

TEST_F(BouclierAbilityTest, HitsBeforeItIsNearlyFullDoNothing) {
    // Without growth the bubble stays at 1, well under the 2.5 it must exceed before a hit counts.
    bubble->growFactor = 0;
    throwWeapon();
    EXPECT_FALSE(bubble->attackedShield);
    EXPECT_FLOAT_EQ(bubble->size, 1);
}

}  // namespace
}  // namespace ka
