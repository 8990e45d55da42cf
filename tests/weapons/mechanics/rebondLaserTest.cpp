/*
 * Shoots the same laser object in a full fight scene, once down at the floor and once across at
 * red, and counts how often the impact clip was played to tell whether the hit rang. Each case
 * builds its own fight, so the second shot meets nothing left over from the first.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include "FightScene.h"
#include "platform/audio/SilentAudio.h"
#include "weapons/mechanics/rebondLaser.h"

namespace ka {
namespace {

int impacts(Engine& engine) {
    // The cast is to a reference, so an engine running on another audio backend throws here
    // instead of giving a count of zero.
    const auto& plays = dynamic_cast<SilentAudio&>(engine.audio()).plays();
    return static_cast<int>(std::count_if(plays.begin(), plays.end(),
                                          [](const SilentAudio::Play& p) { return p.clip == "LaserMainImpact"; }));
}

// The iron hand's laser in the real fight, shot at the floor and at a fighter.
TEST(rebondLaserTest, TheIronHandsLaserRingsOnTheArenaButNotOnAFighter) {
    struct Case {
        const char* what;
        bool atTheFloor;
        int rings;
    };
    const Case cases[] = {{"shot down at the floor", true, 1}, {"shot across into the red fighter", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::FightScene fight(29, 1);
        fight.h.steps(test::FightScene::kWarmedUp);
        GameObject& laser = *fight.scene().findIncludingInactive("LaserMain Bleu");
        ASSERT_NE(laser.getComponent<rebondLaser>(), nullptr);
        Vec2 red = fight.torso(FighterSide::redSide()).position();
        laser.transform().setPosition(c.atTheFloor ? Vec2{0, 1.5f} : red - Vec2{1.5f, 0});
        laser.transform().setRotation(c.atTheFloor ? -90.0f : 0.0f);
        // Position and rotation are set before the switch-on, so the first active step already
        // starts from them.
        laser.setActive(true);
        laser.getComponent<RigidBody>()->setVelocity(c.atTheFloor ? Vec2{0, -12} : Vec2{12, 0});
        fight.h.steps(20);
        EXPECT_EQ(impacts(fight.h.engine()), c.rings);
    }
}

}  // namespace
}  // namespace ka
