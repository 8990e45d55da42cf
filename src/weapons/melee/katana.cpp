/*
 * A release lights the blade and multiplies the handling force by ten; a step counter later puts
 * both back.
 */
#include "weapons/melee/katana.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "weapons/ControlTable.h"

namespace ka {

katana::katana() : WeaponBehaviour(ControlTable::row("katana")) {}

void katana::start() {
    WeaponBehaviour::start();
    StatePower = engine().random().range(0, 2);
}

void katana::ability(Vec2) {
    if (fire) fire->setActive(true);
    FireCooldown = kFlameSteps;
    control.maniment *= kFlameHandling;
    StatePower = engine().random().range(0, 2);
}

void katana::physicsStep() {
    if (FireCooldown > 0) {
        FireCooldown -= 1;
        // Counting from 150, this is met after 148 steps; equality makes the division run once,
        // and the last two steps only count out.
        if (FireCooldown == 2) {
            control.paintIndicator(kFlameOut);
            control.maniment /= kFlameHandling;
            if (fire) fire->setActive(false);
        }
    }
    WeaponBehaviour::physicsStep();
}

}  // namespace ka
