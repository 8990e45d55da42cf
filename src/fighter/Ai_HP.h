#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;
class PlayerDirection;
class RigidBody;
class barre;

// A simple survival creature: a weapon's touch kills it and scores; touching a fighter hurts the
// fighter and kills it. A dying creature is gone on the fourth tick of its turning timer.
class Ai_HP : public Behaviour {
public:
    Ref<PlayerDirection> MouvementAi;
    // Dying.
    bool HasTouch = false;
    Ref<RigidBody> rb;
    // The sprite's angle offset, degrees.
    float angleRot = 0;
    // Ticks left of the dying animation.
    int time = 0;
    Ref<GameObject> yeuxNormal;
    Ref<GameObject> yeuxMort;
    Ref<barre> JoueurVIe;
    // The second player's bar in two-player survival: the creature hurts whom it touched.
    Ref<barre> JoueurVIe2;

    static constexpr float kMaxSpeed = 7.5f;
    static constexpr float kSpeedPerReuse = 0.5f;
    static constexpr float kTouchDamage = 0.15f;
    static constexpr int kDyingTicks = 3;
    static constexpr double kFirstTurnSeconds = 0.7;
    static constexpr double kTurnSeconds = 0.4;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void physicsStep() override;
    void contactBegin(const Contact& contact) override;

    // Turns a living creature to face its movement; counts a dying one down.
    void fixeJoueur();

private:
    void die();
};

}  // namespace ka
