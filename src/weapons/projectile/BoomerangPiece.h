#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class CollisionWeapon;
class HingeJoint;
class RigidBody;

// One boomerang of the pair, on its own body: held by its grip on its own hand, thrown, pulled
// home to that hand, kicked home every 38 steps and caught again near it. A hit sends both
// boomerangs through the fighters for a moment.
class BoomerangPiece : public Behaviour {
public:
    Ref<RigidBody> Boom;
    // The grip on the hand: enabled = held.
    Ref<HingeJoint> BoomGrab;
    Ref<CollisionWeapon> BoomStat;
    // The hand it returns to.
    Ref<RigidBody> bras;
    // The other boomerang of the pair.
    Ref<BoomerangPiece> AutreBoomerang;
    // Sparks at a hit.
    Ref<GameObject> explosion;
    float retrunspeed = 0;
    // Within this distance of the hand a returning boomerang is caught.
    float catchDistance = 5;
    float Distance = 0;
    int InitialLayer = 0;
    int timeToRetakeBoomerang = 0;
    int timeRecoverBoomerang = 0;
    int TimeRepear = 0;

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

    // Where it sits in the hand, so that a catch can put it back there.
    void rememberGrip();
    bool held() const;
    // The pull home, before the stick is read.
    void home();
    // Out of the hand along `power`, spinning, at `impulse`.
    void throwIt(Vec2 power, float impulse);
    // The catch, the speed cap, the way back through the fighters and the kicks home.
    void fly();

    void contactBegin(const Contact& contact) override;

private:
    Vec2 toHand() const;
    void catchIt();
    void passThrough();
    void onLayer(int layer);
    void burstAt(Vec2 at);

    // The boomerang's pose in the hand's frame, where a catch puts it back.
    Vec2 heldOffset_;
    float heldTurn_ = 0;
};

}  // namespace ka
