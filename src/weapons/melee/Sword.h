#pragma once
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"
#include "weapons/melee/ChargeGauge.h"

namespace ka {

class EpeDoublePlayer;
class GameObject;
class Jambe;
class RigidBody;

// The sword. A full charge gauge buys a jet dash along the release vector: the first 70 steps
// hold the direction, the rest follow the stick, as long as the fuel lasts.
class Sword : public WeaponBehaviour {
public:
    // Dash steps left.
    int RecupHit = 0;
    Ref<RigidBody> rbSword;
    float speed2 = 0;
    ChargeGauge gauge;
    // The jet flame, on while dashing.
    Ref<GameObject> Gaz;
    Ref<GameObject> Jambe1, Jambe2;
    Ref<Jambe> Jambecode1, Jambecode2;
    // The twin blade in the other hand, shown with the sword when two people play (it reads its
    // stick directly, with no computer or one-player layout); left out otherwise.
    Ref<EpeDoublePlayer> twin;

    static constexpr int kDashSteps = 100;
    // Dash steps before a repelling head (the hammer's) throws clear whoever still stands by
    // it: the spin's last steps, as a full gauge lasts 45 to 49.
    static constexpr int kRepelAfter = 45;
    // Below this many steps left the dash follows the stick again.
    static constexpr int kHeldSteps = 30;
    static constexpr float kBurnPerStep = 0.07f;
    static constexpr float kRefill = 0.35f;
    // A spent gauge keeps the weapon from dashing until it is back below this (the hammer: full).
    float spentMargin = -3.1f;
    static constexpr double kFirstRefill = 0.7, kRefillEvery = 0.4;

    Sword();

    void onEnable() override;
    void start() override;
    void physicsStep() override;
    std::optional<Vec2> heldAim() const override;
    // Once the stick is read: the gauge state, then a step of the dash.
    void beforeRelease() override;
    bool readyToFire() const override { return control.PowerhitReady && gauge.full(); }
    // A release with a full gauge starts the dash.
    void ability(Vec2 power) override;
    // The release and dash vector: the raw stick × 2.
    Vec2 Powerhit() const { return control.Power; }

protected:
    explicit Sword(const ControlVariant& row);
    // Refill tick of the gauge.
    void recupstate();
    // The spent gauge holds the dash back; a dash in progress burns fuel and drives the weapon.
    void gaugeState();
    void dashStep();
    // One step of the dash's drive: the sword is carried along the dash vector.
    virtual void dashDrive();
    void endDash();
};

}  // namespace ka
