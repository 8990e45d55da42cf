#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class CollisionWeapon;
class GameObject;
class RigidBody;

// The boomerang: thrown spinning along the aim, pulled home all the while and kicked home every
// 38 steps, caught again near the hand. A hit sends it through both fighters for a moment.
class Boomerang : public WeaponBehaviour {
public:
    Boomerang();

    // The flying piece and its hit values.
    Ref<RigidBody> Boom;
    Ref<CollisionWeapon> BoomStat;
    int InitialLayer = 0;
    // The hand it returns to.
    Ref<RigidBody> bras;
    float retrunspeed = 0;
    float Distance = 0;
    int timeToRetakeBoomerang = 0;
    int timeRecoverBoomerang = 0;
    int TimeRepear = 0;
    // Sparks at a hit.
    Ref<GameObject> explosion;
    // Within this distance of the hand a returning boomerang is caught.
    float catchDistance = 5;

    static constexpr float kHomingScale = 5;
    static constexpr float kSpin = 5;
    static constexpr int kCatchAfter = 20;
    static constexpr float kMaxSpeed = 50;
    static constexpr int kPassThrough = 20;
    static constexpr int kBackOnLayerAt = 2;
    static constexpr int kKickAt = 2;
    static constexpr int kKickEvery = 40;
    static constexpr int kKickAfterFighter = 80;
    static constexpr float kKick = 3;
    static constexpr float kClashKick = 1.0f / 7;
    static constexpr int kGhostLayer = 20;
    static constexpr float kThrownPush = 13;
    static constexpr float kThrownDamage = 0.15f;
    static constexpr float kHeldPush = 11.5f;
    static constexpr float kHeldDamage = 0.145f;

    void start() override;
    void physicsStep() override;
    void ability(Vec2 power) override;
    // The contacts of the flying piece, passed on by it.
    void pieceContact(const Contact& contact);

private:
    Vec2 toHand() const;
    void catchIt();
    void passThrough();
    void burstAt(Vec2 at);

    // The piece's pose in the grip's frame, where a catch puts it back.
    Vec2 heldOffset_;
    float heldTurn_ = 0;
};

}  // namespace ka
