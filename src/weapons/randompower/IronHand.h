#pragma once
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;
class RigidBody;

// The iron hand. Draws a flame thrower that puffs fire for a while, a jet that flies its
// fighter against the aim, or a laser shot; the gem shows the next power.
class IronHand : public WeaponBehaviour {
public:
    IronHand();

    enum Power { kFlame, kFlight, kLaser, kPowerCount };

    Ref<GameObject> Flamme;
    Ref<GameObject> FlammeEffect;
    Ref<GameObject> Propulsion;
    Ref<GameObject> Laser;
    Ref<RigidBody> Corps;
    // One sound per power: the flame thrower, the flight and the laser.
    AudioClipPtr PowerAbilityFire, PowerAbilityFly, PowerAbilityLaser;
    bool flametrow = false;
    bool Flight = false;

    static constexpr int kFlightCooldown = 100;
    static constexpr int kPuffsUntil = 30, kPuffEvery = 15, kRotationFreeAt = 125, kFlightUntil = 20;
    static constexpr float kDegreesPerRadian = 57.29578f;
    static constexpr float kLaserThrow = 140, kFlightLift = 1.5f, kFlightForce = 270;
    static constexpr Vec2 kPuffThrow{40, 0};

    void ability(Vec2 power) override;
    void timedPhases() override;
};

}  // namespace ka
