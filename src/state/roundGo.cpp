/*
 * Holds still for 150 physics steps, then rotates by turnSpeed each step.
 */
#include "state/roundGo.h"

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Transform.h"

namespace ka {

void roundGo::start() {
    sens = engine().random().range(-5, 4);
    // Zero and negative draws keep turnSpeed's sign.
    if (sens > 0) turnSpeed = -turnSpeed;
}

void roundGo::physicsStep() {
    ++time;
    if (time > kStillSteps) transform().rotate(turnSpeed);
}

}  // namespace ka
