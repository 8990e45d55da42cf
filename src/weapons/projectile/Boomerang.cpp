/*
 * Each step draws both boomerangs towards their hands, runs the common weapon step, then advances
 * their flight.
 */
#include "weapons/projectile/Boomerang.h"

#include "weapons/ControlTable.h"
#include "weapons/projectile/BoomerangPiece.h"

namespace ka {

Boomerang::Boomerang() : WeaponBehaviour(ControlTable::row("Boomerang")) {}

void Boomerang::start() {
    WeaponBehaviour::start();
    // A catch later puts the boomerang back at the grip stored here.
    for (const Ref<BoomerangPiece>& b : pair) {
        if (b) b->rememberGrip();
    }
}

void Boomerang::physicsStep() {
    // The pull comes first because it also measures the Distance that fly compares for the catch.
    for (const Ref<BoomerangPiece>& b : pair) {
        if (b) b->home();
    }
    WeaponBehaviour::physicsStep();
    for (const Ref<BoomerangPiece>& b : pair) {
        if (b) b->fly();
    }
}

void Boomerang::ability(Vec2 power) {
    for (const Ref<BoomerangPiece>& b : pair) {
        if (b) b->throwIt(power, control.speed);
    }
}

bool Boomerang::held() const {
    for (const Ref<BoomerangPiece>& b : pair) {
        if (b && b->held()) return true;
    }
    return false;
}

}  // namespace ka
