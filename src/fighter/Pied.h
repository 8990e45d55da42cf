#pragma once
#include <array>
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class Collider;
class PlayerDirection;
class RigidBody;

// A foot: while it stands on the ground it lifts the torso, and every touch or release of the
// ground opens the fighter's recently-grounded window. Ground met from above does not count: a
// foot that bumps a platform's underside is not standing on it.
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
    // A touch whose push on the foot points down more than this (30 degrees below the level) is
    // ground above the foot. Ground beside it still lifts: that is how a fighter steps up a ledge.
    static constexpr float kFromAboveNormal = -0.5f;

    static bool fromAbove(const Contact& contact);
    void touchDown(float lift, const Contact& contact);
    void refreshGroundedWindow();

    // The ground colliders the foot stands on now: only leaving one of them opens the window.
    std::array<Ref<Collider>, 4> standingOn_{};
};

}  // namespace ka
