#pragma once
#include <vector>
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class GameObject;
class MeteoreApparition;
class PlayerDirection;
class SpriteRenderer;

// The infinity gauntlet. Draws one of six powers, shown by the stone's colour: a protecting
// ring, a black hole, a meteor shower, a slowing field, confusion of every other fighter's
// stick, or a ray.
class InfinityGauntlet : public WeaponBehaviour {
public:
    InfinityGauntlet();

    enum Power { kProtection, kBlackHole, kMeteors, kSlowDown, kConfusion, kRay, kPowerCount };

    Ref<GameObject> Protection;
    Ref<GameObject> TrouNoir;
    Ref<GameObject> Ralentissement;
    Ref<GameObject> Rayon;
    Ref<MeteoreApparition> MeteorLOL;
    Ref<PlayerDirection> DirCode;
    Ref<SpriteRenderer> ImageReflet;
    // Circling stars shown over the confused opponent, so that the player sees why it staggers.
    Ref<GameObject> Confusion;
    float DirxLol = 0;
    float DiryLol = 0;
    bool ChangePlayer = false;

    static constexpr float kConfusionReach = 5;
    static constexpr float kRayThrow = 300;
    // In the gauntlet's own axes: back along it, past the wrist.
    static constexpr Vec2 kBlackHoleThrow{-10, 0};
    static constexpr float kGlowAlpha = 0.3f;
    static constexpr int kMeteorsUntil = 30, kConfusionUntil = 100;
    static constexpr Vec2 kConfusionAbove{0, 2.0f};
    static constexpr float kConfusionSpin = 12;

    void start() override;
    void physicsStep() override;
    void ability(Vec2 power) override;
    void timedPhases() override;

private:
    void gatherOthers();
    void confuse(float dx, float dy);
    void showConfusion(bool on);

    std::vector<Ref<PlayerDirection>> others_;
};

}  // namespace ka
