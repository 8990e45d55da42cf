#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class PlayerDirection;
class RigidBody;

// A foot: while it stands on the ground it lifts the torso, and every touch or release of the
// ground opens the fighter's recently-grounded window.
class Pied : public Behaviour {
public:
    // The body that is lifted, normally a torso segment.
    Ref<RigidBody> rg;
    Ref<RigidBody> rgPied;
    // Lift in units per second; y is set on each ground touch.
    Vec2 jump;
    bool haut = false;
    float puissanceJump = 0;
    Ref<PlayerDirection> DirectionJoueur;
    // Steps since the last ground touch began, counted while the lift lasts.
    int TimeControll = 0;

    void start() override;
    void physicsStep() override;
    void contactBegin(const Contact& contact) override;
    void contactEnd(const Contact& contact) override;

private:
    static constexpr float kGroundLiftBonus = 5.5f;
    static constexpr float kBouncyLift = 25.0f;
    static constexpr int kLiftSteps = 100;
    static constexpr int kGroundedWindow = 100;

    void touchDown(float lift);
    void refreshGroundedWindow();
};

}  // namespace ka
