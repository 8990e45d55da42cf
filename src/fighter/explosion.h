#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class CircleCollider;

// A push wave: grows by one unit of scale per step, pushing bodies physically, until it first
// meets a fighter; then it stops pushing, pauses its growth for 199 steps and afterwards keeps
// growing without a collider.
class explosion : public Behaviour {
public:
    Ref<CircleCollider> collision;
    // Has met a fighter.
    bool STOP = false;
    int timeToReset = 1;
    // Current scale.
    float taille = 0;

    static constexpr int kPauseSteps = 200;

    void start() override;
    void physicsStep() override;
    void contactBegin(const Contact& contact) override;
    void triggerEnter(Collider& other) override;

private:
    void meet(int otherLayer, bool throughTrigger);
};

}  // namespace ka
