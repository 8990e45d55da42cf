#pragma once
#include <vector>
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"

namespace ka {

class AudioSource;
class Collider;
class DestroyInTime;
class DistanceJoint;
class GameObject;
class Line;
class PlayerDirection;
class RigidBody;
class SpriteRenderer;

// The paint brush's ink blob, trailing an ink line back to the brush. What it meets first
// decides what it becomes: a fighter or a weapon is tied to the brush (link); the arena gets a
// steel bar along the line (wall); nothing within 30 steps, and the line falls as a crate.
class Encre : public Behaviour {
public:
    enum State { kFlying = 0, kLinked = 1, kWall = 2, kCrate = 3 };

    Ref<Line> TraitEncre;
    // The line's start (the brush) and end (the blob, or the linked body).
    Ref<GameObject> encreOrigin;
    Ref<GameObject> traitFin;
    int state = kFlying;
    // Steps since enabled.
    int count = 0;
    // The brush: it carries the distance joint of the link.
    Ref<GameObject> Pinceau;
    // The pool of solid ink the bars and crates are taken from.
    std::vector<Ref<GameObject>> Solid;
    bool Isblue = false;
    // Angle offset of the solid's sprite, degrees.
    float angleRot = 0;
    Ref<RigidBody> CorpsGrab;
    // The link's length when it was made.
    float Dist = 0;
    // The brush owner's controller: its direction drags the linked body.
    Ref<PlayerDirection> Dir;
    // The blob has met something.
    bool Col = false;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbilityLink;
    AudioClipPtr PowerAbilitySolid;
    AudioClipPtr PowerAbilityCaisse;

    static constexpr int kCrateStep = 30;
    static constexpr int kFirstContactStep = 4;
    static constexpr float kLinkPullPerUnit = 100.0f / 7.0f;
    static constexpr int kWallExtraLife = -80;
    static constexpr int kCrateExtraLife = -30;
    static constexpr int kWallHitDelay = 20;
    static constexpr float kRadToDeg = 57.29578f;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void physicsStep() override;
    void lateFrame() override;
    void contactBegin(const Contact& contact) override;

private:
    void makeCrate();
    void makeWall();
    void link(GameObject& other, RigidBody& body);
    // Collider off, sprite hidden, and the blob switched off.
    void vanish();
    // The first solid of the pool that is off, or null.
    GameObject* takeSolid() const;
    void placeSolid(GameObject& solid) const;
    void showSelf(bool shown);
    void play(const AudioClipPtr& clip);

    Ref<Collider> collider_;
    Ref<SpriteRenderer> look_;
    Ref<DestroyInTime> life_;
    Ref<DistanceJoint> joint_;
};

}  // namespace ka
