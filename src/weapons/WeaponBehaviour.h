#pragma once
#include <optional>
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "weapons/WeaponControl.h"

namespace ka {

// What the thirty weapon classes share: the control model with their row of the control table.
// Each class adds its own ability, fired along the release vector.
class WeaponBehaviour : public Behaviour {
public:
    WeaponControl control;

    void start() override;
    void physicsStep() override;

    // The weapon's special ability, fired once per release along the release vector.
    virtual void ability(Vec2 power) = 0;
    // An aim that replaces the stick's this step (a dash that holds its direction), or none.
    virtual std::optional<Vec2> heldAim() const { return std::nullopt; }
    // The weapon's own work between reading the stick and firing a release (the sword's and the
    // hammer's gauge and dash, which go by this step's aim).
    virtual void beforeRelease() {}
    // The ability's later effects, keyed on control.Cooldown; runs every step after the release test.
    virtual void timedPhases() {}
    // For the WeaponHeld gate: whether the weapon is in the hand (its grip BoomGrab is enabled).
    virtual bool held() const;
    // Whether a release now would fire the ability: the arming gate has let the stick arm it, and
    // a weapon with a fuel gauge has it full.
    virtual bool readyToFire() const { return control.PowerhitReady; }
    // Whether the handling force acts this step (the hammer's dash and the hanging flail stop it).
    virtual bool handlingAllowed() const { return true; }

protected:
    explicit WeaponBehaviour(const ControlVariant& row) : control(row, *this) {}
};

}  // namespace ka
