#pragma once
#include <vector>
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "weapons/WeaponBehaviour.h"
#include "weapons/projectile/GhostDash.h"

namespace ka {

class GameObject;
class Line;
class RigidBody;
class SpriteRenderer;

// The bow: while the stick is held out the fighter draws (the string follows the drawing hand)
// and looses an arrow every 50 steps; its ability is a ghost dash of the whole fighter.
class Arc : public WeaponBehaviour {
public:
    Arc();

    // The arrows, searched from the start for one at rest.
    std::vector<Ref<GameObject>> SuperBullet;
    int CoolDownShoot = 0;
    Vec2 BulletSpeed;
    float Speed = 0;
    // How far along its own axis the arrow starts from the bow.
    float nock = 0.5f;
    Ref<SpriteRenderer> gunsprite;
    // The drawing arm's upper part and its hand, and the bow arm's upper part.
    Ref<RigidBody> AvantBras;
    Ref<RigidBody> Bras;
    Ref<RigidBody> AvantBras2;
    Vec2 SecondBrasDirection;
    // The fighter's speed along the aim when it dashes.
    float dash = 0;
    Ref<GameObject> PlayerParent;
    // The string's ends on the bow, and the string itself.
    Ref<GameObject> AttachFil1;
    Ref<GameObject> AttachFil2;
    Ref<Line> fil;
    // How far back from the bow a drawn string is pulled.
    float drawLength = 0.6f;
    // The draw sound.
    AudioClipPtr PowerAbility;

    static constexpr int kDrawSoundAt = 35;
    static constexpr int kInterval = 50;
    static constexpr int kAfterShot = 30;
    static constexpr int kGhostEndsAt = 140;
    static constexpr float kGhostAlpha = 0.35f;
    static constexpr float kHeavy = 1.23f;
    static constexpr float kStringDrawnAbove = 0.2f;

    void start() override;
    void physicsStep() override;
    void frame() override;
    void ability(Vec2 power) override;
    void timedPhases() override;

private:
    void drawPose();
    void shoot();

    GhostDash dash_;
};

}  // namespace ka
