#pragma once
#include <string>
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class RigidBody;

// Watches one fighter for the run report: how upright it stays, how far it goes, how high its
// head gets and how often its feet touch the ground.
class FighterProbe : public Behaviour {
public:
    std::string side;  // "blue" or "red"
    Ref<RigidBody> head;
    Ref<RigidBody> upperTorso;
    Ref<RigidBody> lowerTorso;
    Ref<RigidBody> feet[2];
    float uprightLimit = 30;  // degrees

    int steps = 0;
    int uprightSteps = 0;
    int groundedSteps = 0;
    float startX = 0;
    float highestHead = 0;
    float lowestHead = 0;

    void start() override;
    void physicsStep() override;
    float uprightFraction() const { return steps ? static_cast<float>(uprightSteps) / steps : 0; }
    float groundedFraction() const { return steps ? static_cast<float>(groundedSteps) / steps : 0; }
    float distanceWalked() const;

    // Whether a foot touches the ground this step (any contact with the arena layer).
    bool footGrounded(int i) const;
};

}  // namespace ka
