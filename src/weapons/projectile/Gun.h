#pragma once
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "weapons/WeaponBehaviour.h"
#include "weapons/projectile/ProjectileLauncher.h"

namespace ka {

class GameObject;
class SpriteRenderer;

// The gun: a clip of four shots 40 steps apart while the stick is held out, then a smoking
// 110-step reload; its ability fires a spread of three heavy bullets (the release plays its sound).
class Gun : public WeaponBehaviour {
public:
    Gun();

    ProjectileLauncher shots;
    // The ordinary shot's impulse in the bullet's own axes (x along the barrel).
    Vec2 BulletSpeed;
    float Speed = 0;
    Ref<GameObject> SuperBullet;
    Ref<GameObject> SuperBullet1;
    Ref<GameObject> SuperBullet2;
    // The smoke shown through a reload.
    Ref<GameObject> Fumer;
    Ref<SpriteRenderer> gunsprite;
    // The ordinary shot's sound.
    AudioClipPtr PowerAbility;
    int ShootNumber = 0;
    int ReloadTime = 0;

    static constexpr int kInterval = 40;
    static constexpr int kClip = 3;  // shots after the first before a reload
    static constexpr int kReload = 110;
    static constexpr float kSpreadDegrees = 10;
    static constexpr float kHeavy = 1.5f;

    void start() override;
    void physicsStep() override;
    void ability(Vec2 power) override;
};

}  // namespace ka
