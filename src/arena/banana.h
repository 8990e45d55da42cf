#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class Equilibre;
class GameObject;
class RigidBody;
class Transform;

// A banana peel: the first fighter to tread on it loses its balance, its torso stuck in place
// and spun round for a moment, then gets up again as the peel is gone. A second fighter on an
// active peel is ignored.
class banana : public Behaviour {
public:
    // The peel is working on a victim.
    bool Etat = false;
    int timeDisapear = 0;
    Ref<GameObject> Parentstick;
    Ref<RigidBody> Corps1;
    Ref<RigidBody> Corps2;
    // The spin given to the victim's torso, one way or the other.
    float rotationSide = 0;
    // How hard the torso is spun (a torque; the sign is drawn for each victim).
    float spin = 500;

    static constexpr int kBlueBodyLayer = 8;
    static constexpr int kRedBodyLayer = 11;
    static constexpr int kSlipSteps = 40;
    static constexpr float kStuckDrag = 100;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void physicsStep() override;
    void contactBegin(const Contact& contact) override;

private:
    struct Held {
        float drag = 0;
        Ref<Equilibre> balance;
    };
    void take(RigidBody& body, Ref<RigidBody>& slot, Held& held);
    void takeVictim(Transform& root);
    void release();

    Held held1_;
    Held held2_;
};

}  // namespace ka
