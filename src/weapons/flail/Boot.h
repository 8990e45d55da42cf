#pragma once
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;
class Jambe;
class Particles;

// The boot. A release kicks it upward and arms it: the next thing it touches before the cooldown
// runs out sets off its explosion, once per kick.
class Boot : public WeaponBehaviour {
public:
    Boot();

    Ref<Jambe> vite;
    Ref<Jambe> vite2;
    Ref<Particles> TrailYOYO;
    Ref<GameObject> ExplosionYoyo;
    AudioClipPtr PowerAbilityExplosion;
    bool GoOn = false;

    static constexpr float kLegSpeed = 2000;
    static constexpr float kRepelForce = 1045, kRepelRadius = 1.61f;
    static constexpr Vec2 kKick{0, 75};

    void start() override;
    void ability(Vec2 power) override;
    void timedPhases() override;
    void contactBegin(const Contact& contact) override;
};

}  // namespace ka
