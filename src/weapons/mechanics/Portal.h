#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "weapons/mechanics/RagdollCarry.h"

namespace ka {

class AudioSource;
class GameManager;
class GameObject;

// One of a pair of linked portals. A fighter's part that enters it brings the whole fighter to
// the linked portal, collapsed to a point, without collisions and unable to turn, and lets it go
// a few steps later; an object marked teleportable passes through alone, keeping its speed.
class Portal : public Behaviour {
public:
    Ref<GameObject> AutrePortal;
    // The root of the fighter being carried.
    Ref<GameObject> ParentStick;
    // From this portal to the linked one.
    Vec3 DistanceToTeleport;
    // Steps during which this portal ignores entries.
    int TimeRecup = 0;
    // Steps since enabled.
    int time = 0;
    // The portal's life in steps.
    int timeToDesactive = 0;
    // Steps until the carried fighter is let go.
    int TimeUndoRotation = 0;
    // A teleportable object's constraints while it passes.
    BodyConstraints ContraitePortail;
    // The closed look, shown while the linked portal is not there.
    Ref<GameObject> PortalFermer;
    Ref<AudioSource> source;
    AudioClipPtr PowerAbility1;
    Ref<GameObject> Manager;
    Ref<GameManager> gManag;

    static constexpr int kFighterRecovery = 50;
    static constexpr int kObjectRecovery = 15;
    static constexpr int kCarrySteps = 10;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void physicsStep() override;
    void triggerEnter(Collider& other) override;

    bool carrying() const { return carry_.carrying(); }

private:
    Portal* linked() const;
    void passObject(Collider& other);
    void carryFighter(Collider& part);
    void letGo();

    RagdollCarry carry_;
    bool inMenu_ = false;
};

}  // namespace ka
