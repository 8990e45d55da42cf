#include <gtest/gtest.h>

#include "Harness.h"
#include "app/InputScript.h"
#include "app/InputScriptFeeder.h"
#include "content/FighterPrefab.h"
#include "content/GameScenes.h"
#include "fighter/EpeDoublePlayer.h"
#include "fighter/LeftJoystick.h"
#include "platform/GameFieldRegistry.h"
#include "platform/GameObject.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "state/GameManager.h"
#include "state/GameManagerFields.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {
namespace {

// The fight scene with both fighters holding the sword: with two people playing each sword
// carries its twin in the back hand, driven straight from that side's weapon stick.
struct TwinSwordFight {
    explicit TwinSwordFight(bool active = true) {
        registerGameScenes(h.registry());
        EXPECT_TRUE(h.engine().loadSceneNow("GamePlay"));
        GameManager::instance->weaponB = 1;
        GameManager::instance->weaponR = 1;
        for (EpeDoublePlayer* t : h.scene().findAll<EpeDoublePlayer>(true)) {
            if (!t->PlayerOneOrTwo) twin = t;
        }
        twin->active = active;
        h.steps(1);
        for (WeaponBehaviour* w : h.scene().findAll<WeaponBehaviour>()) {
            if (w->control.PlayerOneOrTwo) red = w;
        }
        stick = twin->leftJoystick.get();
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
    WeaponBehaviour* red = nullptr;
    LeftJoystick* stick = nullptr;
    EpeDoublePlayer* twin = nullptr;
};

// Which twins the fight keeps: a side played by a person in a fight of two people; a side with
// the computer, a one-player fight or another weapon leaves them out.
TEST(EpeDoublePlayer, TheSwordCarriesItsTwinWhenTwoPeoplePlay) {
    struct Case {
        const char* name;
        bool onePlayer, computerRed;
        int blueWeapon;
        bool blueTwin, redTwin;
    };
    for (const Case& c : {Case{"two people", false, false, 1, true, true}, Case{"one player", true, false, 1, false, false},
                          Case{"red computer", false, true, 1, true, false}, Case{"hammer", false, false, 2, false, true}}) {
        SCOPED_TRACE(c.name);
        test::Harness h;
        registerGameScenes(h.registry());
        ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
        GameManager& state = *GameManager::instance;
        state.weaponB = c.blueWeapon;
        state.weaponR = 1;
        state.OnePlayer = c.onePlayer;
        state.ComputerR = c.computerRed;
        h.steps(2);
        bool blue = false, red = false;
        for (EpeDoublePlayer* t : h.scene().findAll<EpeDoublePlayer>(true)) {
            EXPECT_TRUE(t->gameObject().activeInHierarchy());
            EXPECT_TRUE(t->active);
            (t->PlayerOneOrTwo ? red : blue) = true;
        }
        EXPECT_EQ(blue, c.blueTwin);
        EXPECT_EQ(red, c.redTwin);
    }
}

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

// Like every weapon, the twin arms on any push of its stick, however short, and fires on the
// let-go.
TEST(EpeDoublePlayer, ArmsOnAnyPushOfTheStick) {
    for (float push : {0.02f, 0.1f, 0.24f}) {
        SCOPED_TRACE(push);
        TwinSwordFight fight(true);
        fight.h.steps(EpeDoublePlayer::kWarmUpSteps + 1);
        fight.push({0, push});
        fight.h.steps(1);
        EXPECT_TRUE(fight.twin->PowerhitReady);
        fight.twin->gauge.Propulsion = ChargeGauge::kFull;
        fight.push({});
        fight.h.steps(1);
        EXPECT_EQ(fight.twin->RecupHit, EpeDoublePlayer::kDashSteps) << "the let-go dashed";
    }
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

// Played from the sticks as touches: blue walks up to a red that stands still and swings, then
// dashes; the twin's strikes shove red's parts and take none of red's health of their own.
TEST(EpeDoublePlayer, TheTwinsStrikeShovesAStandingRed) {
    test::Harness h;
    registerGameScenes(h.registry());
    GameFieldRegistry fields;
    GameManagerFields::registerAll(fields);
    fields.set(h.engine(), "map", "14");
    fields.set(h.engine(), "weaponB", "1");
    fields.set(h.engine(), "weaponR", "12");
    std::string error;
    InputScript input = InputScript::parse(
            "0 blue-move 0.25 0\n118 blue-move up\n130 blue-weapon 0.24 0.05\n142 blue-weapon -0.24 0.05\n"
            "154 blue-weapon 0.24 0.05\n166 blue-weapon -0.24 0.05\n220 blue-weapon 0.24 0.05\n240 blue-weapon up\n",
            "twin", error);
    ASSERT_TRUE(error.empty()) << error;
    InputScriptFeeder feeder(input);
    ASSERT_TRUE(h.engine().loadSceneNow("GamePlay"));
    h.engine().setFrontEnd(&feeder);
    h.steps(300);
    h.engine().setFrontEnd(nullptr);
    EpeDoublePlayer* twin = nullptr;
    for (EpeDoublePlayer* t : h.scene().findAll<EpeDoublePlayer>()) {
        if (!t->PlayerOneOrTwo) twin = t;
    }
    ASSERT_NE(twin, nullptr);
    EXPECT_GT(twin->RecupHit, 0) << "the release dashed";
    ASSERT_TRUE(twin->rbautre) << "the twin met nothing";
    EXPECT_EQ(twin->rbautre->gameObject().layer(), FighterSide::redSide().layer) << "what it shoved is red";
}

}  // namespace
}  // namespace ka
