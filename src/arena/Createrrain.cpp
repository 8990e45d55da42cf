/*
 * Drops pooled blocks on a timer; a spawn that finds no block free is skipped.
 */
#include "arena/Createrrain.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ka {

void Createrrain::start() {
    fillPool();
    every(TimeDepartBloc, fireTime, [this] { spawn(); });
}

void Createrrain::spawn() {
    // Both numbers are drawn before the pool is asked, so a skipped spawn still advances the
    // random sequence.
    ypos = engine().random().range(hauteurObjectmin, hauteurObjectmax);
    xpos = engine().random().range(MinPosition, MaxPosition);
    GameObject* block = blocs.firstInactive();
    if (!block) return;
    blocPoolPosition = {xpos, ypos};
    block->transform().setPose({xpos, ypos}, transform().rotation());
    block->setActive(true);
}

}  // namespace ka
