/*
 * Counts down from start and, while the count is above zero, lifts the thruster whenever an
 * overlap with a collider tagged as ground is reported.
 */
#include "arena/PropulseurPosition.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

namespace ka {

void PropulseurPosition::start() { time = kClimbSteps; }

void PropulseurPosition::physicsStep() {
    // The count halts at kRest instead of falling for ever.
    if (time > kRest) --time;
}

void PropulseurPosition::triggerStay(Collider& other) {
    if (time <= 0) return;
    const std::string& tag = other.gameObject().tag;
    if (tag == "sol" || tag == "rebond") transform().translate({0, climb}, true);
}

}  // namespace ka
