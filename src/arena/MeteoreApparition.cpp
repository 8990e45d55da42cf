/*
 * Launches pooled meteors on a timer that keeps running while Enable is off; those ticks return
 * before a position is drawn or a meteor is taken.
 */
#include "arena/MeteoreApparition.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ka {

void MeteoreApparition::start() {
    fillPool();
    every(fireTime, fireTime, [this] { spawn(); });
}

void MeteoreApparition::spawn() {
    if (!Enable) return;
    xpos = engine().random().range(MinPosition, MaxPosition);
    GameObject* meteor = blocs.firstInactive();
    if (!meteor) return;
    meteor->transform().setPose({transform().position().x + xpos, startHeight}, transform().rotation());
    meteor->setActive(true);
}

}  // namespace ka
