#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include "ArmedFight.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "weapons/flail/Lance.h"

namespace ka {
namespace {

int playsOf(const std::vector<SilentAudio::Play>& plays, size_t from, const AudioClip& clip) {
    return static_cast<int>(std::count_if(plays.begin() + static_cast<long>(from), plays.end(),
                                          [&](const SilentAudio::Play& p) { return p.clip == clip.name(); }));
}

// The lance thrusts along its handle: its grip on the hand slides toward the butt on each
// forward stroke, so the lance slides out past the hand, and back; each forward stroke sounds
// once and the release itself does not; at the end of the thrusts the grip is back at rest.
TEST(Lance, SlidesAlongItsHandleAndSoundsOncePerForwardStroke) {
    test::ArmedFight fight(20);
    auto& lance = dynamic_cast<Lance&>(*fight.blue);
    ASSERT_TRUE(lance.JointManche);
    HingeJoint& grip = *lance.JointManche;
    const Vec2 rest = grip.anchor;
    const AudioClip& sound = *lance.control.PowerAbility;
    size_t before = fight.plays().size();
    fight.release(lance.control);
    EXPECT_EQ(playsOf(fight.plays(), before, sound), 1) << "one sound in the release step";

    float furthest = 0;
    int forwardStrokes = 1;
    bool wasBack = false;
    while (lance.control.Cooldown > Lance::kThrustUntil) {
        fight.h.steps(1);
        furthest = std::max(furthest, rest.x - grip.anchor.x);
        EXPECT_FLOAT_EQ(grip.anchor.y, rest.y);
        if (wasBack && !lance.AvantArriere) forwardStrokes += 1;
        wasBack = lance.AvantArriere;
        // The hand holds the lance where the grip now is.
        EXPECT_LT(distance(grip.worldAnchor(), grip.connectedWorldAnchor()), 0.2f);
    }
    EXPECT_NEAR(furthest, Lance::kReach - Lance::kRetracted, lance.NewAnchorSpeed + 1e-4f);
    EXPECT_GE(forwardStrokes, 4) << "a stroke out and back every 17 steps or so, over 70";
    EXPECT_EQ(playsOf(fight.plays(), before, sound), forwardStrokes);
    EXPECT_EQ(grip.anchor, rest) << "back at rest when the thrusts end";
    EXPECT_FALSE(lance.control.rb->freezeRotation());
}

}  // namespace
}  // namespace ka
