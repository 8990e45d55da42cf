#pragma once
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;
class SpriteRenderer;

// The portal gun: each release fires the next of its two linked portals from the muzzle, taking
// over a portal that is still open.
class PortalGun : public WeaponBehaviour {
public:
    PortalGun();

    Ref<GameObject> SuperBullet1;
    Ref<GameObject> SuperBullet2;
    // The shot's impulse in the portal's own axes: x is -Speed on every shot.
    Vec2 BulletSpeed;
    float Speed = 0;
    Ref<SpriteRenderer> gunsprite;
    AudioClipPtr PowerAbility1;
    AudioClipPtr PowerAbility2;
    // Which portal fires next: 1 the first, 0 the second.
    int TimePortal = 0;

    // How far out along the barrel the handling force acts.
    static constexpr float kHandlingReach = 5;

    void start() override;
    void physicsStep() override;
    void ability(Vec2 power) override;

private:
    void fire(GameObject& portal);
};

}  // namespace ka
