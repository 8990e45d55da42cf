#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class CapsuleCollider;
class Collider;
class CollisionWeapon;
class GameObject;
class HingeJoint;
class RigidBody;

// The lightsaber. A release on the main sabre switches between two single sabres, one in each
// hand, and one double-bladed sabre (harder hits, a freer grip); now and then a lightning strike
// or a force push charges up and goes off with the next release, along the aim.
class lightsab : public WeaponBehaviour {
public:
    lightsab();

    // The blade's collider in one mode, in the blade's own frame.
    struct BladeShape {
        Vec2 offset, size;
    };

    bool MainSabre = true;
    bool DoubleActive = false;
    // The second single sabre, in the other hand; hidden while the blades are joined.
    Ref<GameObject> AutreSabre;
    // The second sabre's handling force factor.
    float autreManiment = 0;
    Ref<GameObject> doubleSabreApp;
    Ref<HingeJoint> mainHing;
    Ref<CollisionWeapon> saberStat;
    // The blade's collider and its shape with one blade and with two.
    Ref<CapsuleCollider> blade;
    BladeShape singleBlade{}, doubleBlade{};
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
    // The lightning stops striking when the cooldown reaches this.
    static constexpr int kStrikeEndsAt = 1;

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

    static void applyHits(CollisionWeapon* hit, const Mode& mode);
    void showSecondSabre(bool shown);
    void strike(GameObject* glow, GameObject* strike, Collider* edge, const AudioClipPtr& clip, float volume, Vec2 aim);
    int untilDraw_ = kDrawEvery;
    Ref<RigidBody> autreBody_;
    Ref<Collider> eclairEdge_, punchEdge_;
};

}  // namespace ka
