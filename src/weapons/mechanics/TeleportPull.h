#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "weapons/mechanics/RagdollCarry.h"

namespace ka {

class GameObject;

// The pull that the dagger's thrown slash and the other weapons' teleport objects share: a few
// steps after the object is switched on, its fighter's colliders go off, every body of the
// fighter is brought out beyond the object (seen from the torso), and a few steps later the
// colliders come back, the bodies get a set velocity and the object switches itself off.
class TeleportPull : public Behaviour {
public:
    // The steps and the reach of one kind of pull.
    struct Timing {
        int collidersOff;
        int bodiesMoved;
        int released;
        // The target is the object plus (object − torso) × this.
        float beyond;
        // Spared in every phase (null: nothing but what the colliders' skip spares).
        RagdollCarry::Skip spareBodies;
        RagdollCarry::Skip spareColliders;
    };

    // The fighter's torso and root.
    Ref<GameObject> Corps;
    Ref<GameObject> PointToChange;
    Vec3 DistanceToTeleport;
    // Velocity given to every body at the end, before the division by 1.1.
    float xVeloce = 0;
    float yVeloce = 0;
    // Steps since the object was switched on.
    int time = 0;

    static constexpr float kVelocityDivisor = 1.1f;

    void awake() override;
    void onEnable() override { time = 0; }
    // Switched off early, whatever was switched off comes back.
    void onDisable() override;
    void physicsStep() override;

protected:
    explicit TeleportPull(const Timing& timing) : timing_(&timing) {}

private:
    const Timing* timing_;
    RagdollCarry carry_;
};

}  // namespace ka
