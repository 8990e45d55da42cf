/*
 * Checks when a sprite is mirrored to match a fighter's heading. The component reads the
 * controller's direction at 0.7 s and then every 0.4 s, which at 0.02 s a step means step 35 and
 * every 20 steps after it. The tests write a heading, run up to or just past a check and look at
 * flipX.
 */
#include "fighter/SkinOrientation.h"

#include <gtest/gtest.h>
#include "FighterRig.h"

namespace ka {
namespace {

// A sprite that faces the rig's direction, which the test writes with the controller off.
class SkinOrientationTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.build([&](Scene& s) {
            GameObject& skinObject = s.createObject("Skin");
            sprite = &skinObject.addComponent<SpriteRenderer>();
            facing = &skinObject.addComponent<SkinOrientation>();
            facing->dir = fighter.controller;
            facing->orientation = -1;
        });
        // A running controller would write its own direction on each step and replace the heading
        // set by the test.
        fighter.controller->setEnabled(false);
    }

    void heading(Vec2 d) { fighter.controller->direction = d; }

    test::Harness h;
    test::FighterRig fighter{h};
    SpriteRenderer* sprite = nullptr;
    SkinOrientation* facing = nullptr;
};

TEST_F(SkinOrientationTest, ChecksFirstAfter0point7SecondsThenEvery0point4) {
    heading({1, 0});
    h.steps(34);
    // The test never assigns this field; the component has found the renderer on its own object.
    EXPECT_EQ(facing->skin.get(), sprite);
    EXPECT_FALSE(sprite->flipX);
    h.steps(1);
    EXPECT_TRUE(sprite->flipX) << "moving against the drawn way flips the sprite at 0.7 s";

    heading({-1, 0});
    h.steps(19);
    EXPECT_TRUE(sprite->flipX);
    h.steps(1);
    EXPECT_FALSE(sprite->flipX) << "back as drawn at 1.1 s";
}

TEST_F(SkinOrientationTest, AStopKeepsTheLastHeadingAndExactly0point1ChangesNothing) {
    heading({1, 0});
    h.steps(35);
    ASSERT_TRUE(sprite->flipX);

    heading({});
    h.steps(20);
    EXPECT_TRUE(sprite->flipX);
    // The component keeps its own copy of the last heading, and a zero direction does not
    // overwrite it.
    EXPECT_EQ(facing->direction, (Vec2{1, 0}));

    heading({-1, 0});
    h.steps(20);
    ASSERT_FALSE(sprite->flipX);
    heading({-0.1f, 0});
    h.steps(20);
    EXPECT_FALSE(sprite->flipX);
    // Turned by hand to show that at exactly 0.1 the check writes nothing at all, neither true nor
    // false.
    sprite->flipX = true;
    h.steps(20);
    EXPECT_TRUE(sprite->flipX);
}

TEST(SkinOrientationStartTest, AFighterThatNeverMovedShowsTheFlippedSprite) {
    test::Harness h;
    test::FighterRig fighter{h};
    SpriteRenderer* sprite = nullptr;
    h.build([&](Scene& s) {
        GameObject& skinObject = s.createObject("Skin");
        sprite = &skinObject.addComponent<SpriteRenderer>();
        skinObject.addComponent<SkinOrientation>().dir = fighter.controller;
    });
    // Just long enough for the first check, with no heading ever given.
    h.steps(35);
    EXPECT_TRUE(sprite->flipX);
}

}  // namespace
}  // namespace ka
