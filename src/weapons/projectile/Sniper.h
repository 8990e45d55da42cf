#pragma once
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "weapons/WeaponBehaviour.h"
#include "weapons/projectile/ProjectileLauncher.h"

namespace ka {

class GameObject;

// The sniper rifle: a hard-hitting shot every 55 steps while the stick is held out, never a
// reload; its ability fires one heavy bullet turned end for end (the release plays its sound).
class Sniper : public WeaponBehaviour {
public:
    Sniper();

    ProjectileLauncher shots;
    Vec2 BulletSpeed;
    float Speed = 0;
    // The heavy bullet's speed along its own x axis; it is turned end for end, so a negative
    // speed sends it out of the muzzle.
    float SpeedUltime = 0;
    Ref<GameObject> SuperBullet;
    AudioClipPtr PowerAbility;

    static constexpr int kInterval = 55;
    static constexpr float kShotDamage = 0.173f;

    void physicsStep() override;
    void ability(Vec2 power) override;
};

}  // namespace ka
