#pragma once
#include <vector>
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "weapons/WeaponBehaviour.h"
#include "weapons/projectile/GhostDash.h"

namespace ka {

class Collider;
class GameObject;

// The shuriken: three releases throw a spinning star each; the fourth is a dash in which the
// fighter goes invisible and untouchable behind a flame, whipped along by the shuriken.
class Shuriken : public WeaponBehaviour {
public:
    Shuriken();

    // The thrown stars, searched from the start for one at rest.
    std::vector<Ref<GameObject>> Montagne;
    int NumberShuriken = 0;
    int FireCooldown = 0;
    // Shown while the dash is the next release.
    Ref<GameObject> FireCooldownIndic;
    Ref<GameObject> fire;
    Ref<Collider> ownCollider;
    Ref<GameObject> PlayerParent;
    // The fighter's speed along the aim when it dashes behind the shuriken.
    float dashSpeed = 0;
    AudioClipPtr PowerAbilityUltime;

    static constexpr int kStars = 3;
    // A star leaves at this speed; the dash starts the shuriken at this one.
    static constexpr float kStarSpeed = 21;
    static constexpr float kDashSpeed = 50;
    // Degrees per second of spin per unit of the drawn spin.
    static constexpr float kSpinScale = 4;
    static constexpr int kDashSteps = 120;
    static constexpr int kDashCooldown = 125;
    static constexpr float kDashHandling = 20;
    static constexpr int kDashEndsAt = 2;

    void start() override;
    void physicsStep() override;
    void ability(Vec2 power) override;

private:
    void throwStar(Vec2 power);
    void dash(Vec2 power);
    void endDash();

    GhostDash dash_;
};

}  // namespace ka
