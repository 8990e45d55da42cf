#pragma once
#include <vector>
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "weapons/ControlVariant.h"

namespace ka {

class AudioSource;
class CircleCollider;
class GameManager;
class GameObject;
class HingeJoint;
class LeftJoystick;
class PlayerDirection;
class PointEffector;
class RightJoystick;
class RigidBody;
class SpriteRenderer;
class TouchJoystick;
class WeaponBehaviour;
class WeaponTally;

// The charge-and-release model every weapon runs on its physics step: read the weapon stick
// (or the computer's aim), arm when the stick is pushed out, release in the last pushed
// direction when the thumb lets go, count the cooldown and show the ready indicator. Configured
// by the weapon's row of the control table; the fields keep the names every weapon shares.
class WeaponControl {
public:
    WeaponControl(const ControlVariant& row, WeaponBehaviour& weapon);

    // false on the blue fighter's weapon, true on the red fighter's.
    bool PlayerOneOrTwo = false;
    Ref<GameManager> SkinChoose;
    Ref<GameManager> gManag;
    Ref<GameObject> Manager;
    // The holder's controller (the red one is found on "bout2"): a computer holder aims the weapon.
    Ref<PlayerDirection> DirPlayer;
    Ref<LeftJoystick> leftJoystick;
    Ref<RightJoystick> rightJoystick;
    // A finger was on the stick at the last human read.
    bool JoystickOnZero = false;
    // This step's aim, length 0 or 1 once read (YoyoMoove in the flail family).
    Vec2 direction;
    // The last non-zero aim: the ability's direction (YoyoPower, power or Powerhit elsewhere).
    Vec2 Power;
    int timeFirsAtt = 0;
    int Cooldown = 0;
    // The bow's ability countdown (its Cooldown is the shot delay).
    int CooldownUlt = 0;
    // The flail family's second countdown.
    int yoyoPower = 0;
    bool PowerhitReady = false;
    bool directionChosen = false;
    float maniment = 0;
    float speed = 0;
    Ref<RigidBody> rb;
    // The arm that the axe, spear and saw swing by.
    Ref<RigidBody> Bras;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility;
    bool isBlue = false;
    // ImageIsReady, symboleUlt, gunsprite ... whichever sprites the weapon shows readiness on.
    std::vector<Ref<SpriteRenderer>> readyIndicator;
    // The weapon's repelling area: a point effector and the trigger circle that bounds it.
    Ref<PointEffector> KnockBack;
    Ref<CircleCollider> KnockBackTaille;
    // The grip on the hand of a weapon that can leave it (gauntlet, boomerang): enabled = held.
    Ref<HingeJoint> BoomGrab;
    // The power the next release fires, for weapons that draw one; picks the ready colour.
    int StatePower = 0;
    // Where this side's releases are counted for the run report.
    Ref<WeaponTally> tally;

    static constexpr int kWarmUpSteps = 100;
    static constexpr float kArmingLength = 0.2f;
    static constexpr int kLongCooldown = 150;
    // The computer's unit direction scaled to a fully pushed stick.
    static constexpr float kComputerAimScale = 4;

    const ControlVariant& variant() const { return *row_; }

    // The start-up every weapon shares, before its own.
    void start();
    // One physics step; calls the weapon's ability in the step it is released.
    void physicsStep();

    bool armingGateOpen() const;
    // The stick this weapon reads for a human, or null for the computer.
    TouchJoystick* stick() const;
    // The indicator's ready colour on this weapon's side, when the row gives one.
    std::optional<Color> readyColour() const;
    // Sets the repelling area's force and radius: the weapons that repel set their own at
    // start-up; the others keep an area without force.
    void setRepellingArea(float force, float radius);
    // Switches a repelling area that has a force on for kRepelSteps: the ability throws clear
    // whoever stands close to the weapon as it strikes.
    void repel();
    static constexpr int kRepelSteps = 25;
    void paintIndicator(Color colour);
    // Plays a clip once on the weapon's source, for the weapons whose powers each have a sound.
    void play(const AudioClipPtr& clip, float volumeScale = 1) const;
    // Draws the power the next release fires, uniformly among the row's powers.
    void drawPower();

private:
    void countSteps();
    void repelStep();
    void applyHandling();
    void readAim();
    void armOrRelease();
    void release();
    bool computerAims() const;

    const ControlVariant* row_;
    int repelLeft_ = 0;
    WeaponBehaviour* weapon_;
};

}  // namespace ka
