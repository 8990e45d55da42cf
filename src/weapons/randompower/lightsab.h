#pragma once
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class CollisionWeapon;
class GameObject;
class HingeJoint;

// The lightsaber. A release on the main sabre switches between one blade and two (harder hits,
// a freer grip); now and then a lightning strike or a force push charges up and goes off with
// the next release, along the aim.
class lightsab : public WeaponBehaviour {
public:
    lightsab();

    bool MainSabre = true;
    bool DoubleActive = false;
    Ref<GameObject> doubleSabreApp;
    Ref<HingeJoint> mainHing;
    Ref<CollisionWeapon> saberStat;
    Ref<GameObject> forceEclair;
    Ref<GameObject> forceEclairPower;
    Ref<GameObject> forcePunch;
    Ref<GameObject> forcePunchPower;
    int power = 0;
    bool powerAcitavtion = false;
    AudioClipPtr PowerAbilityElectric;
    AudioClipPtr PowerAbilityForcePunch;

    // One draw a second, one chance in fifteen each for lightning and force push.
    static constexpr int kDrawEvery = 50;
    static constexpr int kDrawOutcomes = 15, kLightning = 3, kForcePush = 5;
    static constexpr float kDoubleSwing = 15;

    void start() override;
    void physicsStep() override;
    void ability(Vec2 power) override;
    void timedPhases() override;
    void PowerRandom();

private:
    struct Mode {
        float damage, member, smallMember, weapon, limit;
    };
    static constexpr Mode kSingle{0.03f, 15, 20, 5, 90};
    static constexpr Mode kDouble{0.068f, 20, 25, 7, 180};

    void applyHits(const Mode& mode);
    void strike(GameObject* glow, GameObject* strike, const AudioClipPtr& clip, float volume, Vec2 aim);
    int untilDraw_ = kDrawEvery;
};

}  // namespace ka
