#pragma once
#include <vector>
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;
class Particles;

// The scepter. Draws a magic arrow, a crate or a teleporter from its pools; the trail's colour
// shows the next power. A release with its pool all out fires nothing but still cools.
class Baguette : public WeaponBehaviour {
public:
    Baguette();

    enum Power { kArrow, kCrate, kTeleporter, kPowerCount };

    std::vector<Ref<GameObject>> arrow;
    std::vector<Ref<GameObject>> caisse;
    std::vector<Ref<GameObject>> Teleportation;
    Ref<Particles> TrailBaguette;
    float speed = 30;
    AudioClipPtr PowerAbilityAttack;
    AudioClipPtr PowerAbilityShield;
    AudioClipPtr PowerAbilityTeleport;

    static constexpr float kTeleporterSlowdown = 1.5f;
    static constexpr float kCrateTurn = 45;

    void start() override;
    void ability(Vec2 power) override;
    void timedPhases() override;

private:
    static GameObject* freeOne(const std::vector<Ref<GameObject>>& pool);
    void showPower();
};

}  // namespace ka
