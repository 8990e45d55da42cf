#pragma once
#include <vector>
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;
class RigidBody;

// The shield weapon. Draws a shield rush (the shield swells and charges along the aim, carrying
// its fighter behind it) or a shock wave; the gem shows red for the wave.
class Bouclier : public WeaponBehaviour {
public:
    Bouclier();

    enum PowerKind { kRush, kShockWave, kPowerCount };

    Ref<GameObject> Shockwave;
    // The wave's own sound; the rush plays PowerAbility.
    AudioClipPtr ShockWave;
    // The arm, forearm and body held straight behind the rushing shield.
    std::vector<Ref<RigidBody>> carried;

    static constexpr float kSwell = 1.7f;
    static constexpr float kWaveThrow = 60, kRushSpeed = 40;
    static constexpr int kRushUntil = 150, kShrinkAt = 120;

    void ability(Vec2 power) override;
    void timedPhases() override;

private:
    void setCarried(bool straight);
};

}  // namespace ka
