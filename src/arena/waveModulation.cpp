/*
 * Nudges the sprite's x scale by a small random amount each step, turning round once a limit is
 * passed; y is kept.
 */
#include "arena/waveModulation.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ka {

void waveModulation::start() { Mod = transform().localScale().x; }

void waveModulation::physicsStep() {
    if (Mod > kHighest) Grow = false;
    if (Mod < kLowest) Grow = true;
    Mod += Grow ? engine().random().range(0.0f, kStepMost) : engine().random().range(-kStepMost, 0.0f);
    transform().setLocalScale(Vec3{Mod, transform().localScale().y, 0});
}

}  // namespace ka
