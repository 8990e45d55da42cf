#include <gtest/gtest.h>

#include "Harness.h"
#include "content/GameScenes.h"
#include "fighter/EpeDoublePlayer.h"
#include "fighter/LeftJoystick.h"
#include "platform/GameObject.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "state/GameManager.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {
namespace {

// The fight scene with blue's sword handed over to a twin sword: the catalogue's behaviour is
// switched off and the twin sword drives the same body from blue's stick.
struct TwinSwordFight {
    explicit TwinSwordFight(bool active) {
        registerGameScenes(h.registry());
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        GameManager::instance->weaponB = 1;
        GameManager::instance->weaponR = 1;
        h.steps(1);
        for (WeaponBehaviour* w : h.scene().findAll<WeaponBehaviour>()) {
            (w->control.PlayerOneOrTwo ? red : blue) = w;
        }
        blue->setEnabled(false);
        stick = blue->control.leftJoystick.get();
        twin = &blue->gameObject().addComponent<EpeDoublePlayer>();
        twin->active = active;
        twin->rb = blue->control.rb;
        twin->leftJoystick = stick;
        twin->speed = 20;
        twin->speed2 = 30;
        twin->chocpower = 2;
    }
    void push(Vec2 at) {
        stick->inputVector = Vec3{at};
        stick->IsTouching = at != Vec2{};
    }
    // Arms the stick past the warm-up, then lets go with the gauge at the given level.
    void releaseWithGauge(float propulsion) {
        h.steps(EpeDoublePlayer::kWarmUpSteps + 1);
        push({0.24f, 0});
        h.steps(1);
        twin->gauge.Propulsion = propulsion;
        push({});
        h.steps(1);
    }

    test::Harness h;
    WeaponBehaviour* blue = nullptr;
    WeaponBehaviour* red = nullptr;
    LeftJoystick* stick = nullptr;
    EpeDoublePlayer* twin = nullptr;
};

TEST(EpeDoublePlayer, DoesNothingWhileInactiveNotEvenRefill) {
    TwinSwordFight fight(false);
    fight.push({0.24f, 0});
    fight.h.steps(150);
    EXPECT_EQ(fight.twin->gauge.Propulsion, 0);
    EXPECT_EQ(fight.twin->timeFirsAtt, 0);
    EXPECT_FALSE(fight.twin->PowerhitReady);
}

TEST(EpeDoublePlayer, RefillsAndCarriesTheSwordWithTheStick) {
    TwinSwordFight fight(true);
    fight.h.steps(50);  // the first refill comes at 0.7 s
    EXPECT_LT(fight.twin->gauge.Propulsion, 0);
    Vec2 before = fight.twin->rb->position();
    fight.push({0.24f, 0});
    fight.h.steps(10);
    EXPECT_GT(fight.twin->rb->position().x - before.x, 0.5f);
    EXPECT_FLOAT_EQ(fight.twin->Powerhit.x, 0.48f);
}

// A full enough gauge dashes along the last aim and burns; one that is not does not, and the
// aim of that step is dropped, so the sword only springs back toward the hand.
TEST(EpeDoublePlayer, ReleaseDashesOnlyWithAFullEnoughGauge) {
    struct Case { float propulsion; bool dashes; };
    float undashed = 0;
    for (Case c : {Case{-3.0f, false}, Case{-3.1f, true}, Case{-3.4f, true}}) {
        SCOPED_TRACE(c.propulsion);
        TwinSwordFight fight(true);
        fight.releaseWithGauge(c.propulsion);
        EpeDoublePlayer& twin = *fight.twin;
        EXPECT_FALSE(twin.directionChosen);
        EXPECT_EQ(twin.RecupHit, c.dashes ? EpeDoublePlayer::kDashSteps : 0);
        if (!c.dashes) {
            EXPECT_EQ(twin.direction, Vec2{});
        }
        Vec2 start = twin.rb->position();
        fight.h.steps(20);
        float travelled = twin.rb->position().x - start.x;
        if (!c.dashes) {
            undashed = travelled;
            continue;
        }
        EXPECT_GT(travelled, undashed + 0.5f);
        EXPECT_GT(twin.gauge.Propulsion, c.propulsion);
    }
}

// Pushes by the strike's speed, never health; a fast clash with a weapon stalls the handling.
TEST(EpeDoublePlayer, ContactsPushByTheirSpeedAndClashesStallTheHandling) {
    struct Case { float speed; int stalled; };
    for (Case c : {Case{120, 70}, Case{30, 20}}) {
        SCOPED_TRACE(c.speed);
        TwinSwordFight fight(true);
        RigidBody* redSword = fight.red->control.rb.get();
        Contact clash;
        clash.otherBody = redSword;
        clash.otherObject = &redSword->gameObject();
        clash.points[0] = redSword->position();
        clash.pointCount = 1;
        clash.relativeVelocity = {c.speed, 0};
        fight.twin->contactBegin(clash);
        EXPECT_EQ(fight.twin->choctime, c.stalled);
        EXPECT_EQ(fight.twin->rbautre.get(), redSword);
    }
}

}  // namespace
}  // namespace ka
