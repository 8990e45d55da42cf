#pragma once
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "weapons/WeaponBehaviour.h"
#include "weapons/projectile/ProjectileLauncher.h"

namespace ka {

class GameObject;
class HingeJoint;

// The bazooka: a rocket every 60 steps while the stick is held out, each kicking the tube back;
// its ability fires a slow heavy rocket: the tube lunges after it for a few steps while the
// recoil builds, then the recoil throws the fighter back; aimed steeply down, it lifts the
// fighter in a rocket jump.
class Bazouka : public WeaponBehaviour {
public:
    Bazouka();

    ProjectileLauncher shots;
    Vec2 BulletSpeed;
    // The rockets' speed out of the muzzle.
    float SpeedBull = 0;
    Ref<GameObject> SuperBullet;
    // The flash at the muzzle of a heavy rocket.
    Ref<GameObject> SuperShootParticle;
    // The tube's grip on the hand.
    Ref<HingeJoint> mainHing;
    AudioClipPtr PowerAbility;
    // 20: a lunge along the shot for 5 steps, then the recoil; 35: a rocket jump for 10.
    int PowerRecul = 0;

    static constexpr int kInterval = 60;
    static constexpr float kRocketDamage = 0.15f;
    static constexpr float kRocketScale = 1.3f;
    static constexpr float kHeavySlowdown = 5;
    static constexpr float kShotRecoil = 10;
    static constexpr int kRecoil = 20;
    static constexpr int kRocketJump = 35;
    static constexpr float kJumpBelow = -0.7f;
    static constexpr float kJumpLift = kRocketJump / 1.7f;
    static constexpr int kRecoilUntil = 215;
    static constexpr int kJumpUntil = 210;
    static constexpr int kUnlockAt = 170;

    void start() override;
    void physicsStep() override;
    void ability(Vec2 power) override;
    void timedPhases() override;

private:
    void unlock();
};

}  // namespace ka
