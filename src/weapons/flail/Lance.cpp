/*
 * Moves the lance back and forth by shifting its hinge anchor while the cooldown is above
 * kThrustUntil. ability freezes the rotation and resets the stroke, and timedPhases runs the
 * strokes and undoes both at the end.
 */
#include "weapons/flail/Lance.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "weapons/ControlTable.h"

namespace ka {

Lance::Lance() : WeaponBehaviour(ControlTable::row("Lance")) {}

void Lance::start() {
    WeaponBehaviour::start();
    if (JointManche) restAnchor = JointManche->anchor;
}

void Lance::slide() {
    if (HingeJoint* grip = JointManche.get()) grip->setAnchor(restAnchor - Vec2{anchor - kRetracted, 0});
}

void Lance::ability(Vec2) {
    if (RigidBody* body = control.rb.get()) body->setFreezeRotation(true);
    anchor = kRetracted;
    AvantArriere = false;
    avant = false;
}

void Lance::timedPhases() {
    RigidBody* body = control.rb.get();
    if (control.Cooldown > kThrustUntil) {
        if (AvantArriere) {
            anchor -= NewAnchorSpeed / kBackSlowdown;
            avant = false;
        } else {
            anchor += NewAnchorSpeed;
            if (body) body->addForce(control.Power * kThrustForce * control.speed * Engine::fixedDeltaTime());
            if (!avant) {
                if (control.source && control.PowerAbility) control.source->playOneShot(*control.PowerAbility);
                avant = true;
            }
        }
        // At the default speed a stroke goes from -0.1 to 0.74 in 7 steps, then back by 0.08 a
        // step to -0.14 in 11, where the next one starts.
        if (anchor > kReach) AvantArriere = true;
        if (anchor < kRetracted) AvantArriere = false;
        slide();
    } else if (control.Cooldown == kThrustUntil) {
        anchor = kRetracted;
        slide();
        if (body) body->setFreezeRotation(false);
    }
}

}  // namespace ka
