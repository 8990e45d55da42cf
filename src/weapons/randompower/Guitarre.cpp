/*
 * Places the effect of the drawn power at the guitar and draws the next one at once. Later steps
 * keep the blast and the laser on the moving guitar, and a separate counter frees the rotation
 * that the laser locked.
 */
#include "weapons/randompower/Guitarre.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "weapons/ControlTable.h"
#include "weapons/melee/ThrownEffect.h"

namespace ka {

Guitarre::Guitarre() : WeaponBehaviour(ControlTable::row("Guitarre")) {}

void Guitarre::ability(Vec2) {
    switch (control.StatePower) {
        case kUpBlast:
            control.play(PowerAbilityMONTE);
            if (UpSouffle) ThrownEffect::place(*UpSouffle, transform(), -transform().rotation());
            break;
        case kNotes:
            control.play(PowerAbilitySTAGNE);
            if (RandomAttackNote) ThrownEffect::place(*RandomAttackNote, transform(), -transform().rotation());
            break;
        default:
            control.play(PowerAbilityATTACK);
            if (Laser) ThrownEffect::place(*Laser, transform());
            if (RigidBody* body = control.rb.get()) body->setFreezeRotation(true);
            CountLaserBlock = kLaserLockSteps;
            break;
    }
    control.drawPower();
}

void Guitarre::timedPhases() {
    // StatePower already holds the next power here, so the effect that is switched on tells which
    // one to move. The blast takes only the position, while the laser also takes the rotation and
    // sweeps with the neck.
    if (control.Cooldown > kFollowUntil) {
        if (UpSouffle && UpSouffle->activeSelf()) UpSouffle->transform().setPosition(transform().position().xy());
        if (Laser && Laser->activeSelf()) Laser->transform().setPose(transform().position().xy(), transform().rotation());
    }
    if (CountLaserBlock > 0) {
        CountLaserBlock -= 1;
        // From 80 the counter reaches 1 after 79 steps; zero means no lock is running.
        if (CountLaserBlock == 1) {
            if (RigidBody* body = control.rb.get()) body->setFreezeRotation(false);
        }
    }
}

}  // namespace ka
