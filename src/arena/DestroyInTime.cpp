/*
 * Counts physics steps while enabled and switches the object off at the limit.
 */
#include "arena/DestroyInTime.h"

#include "platform/GameObject.h"

namespace ka {

void DestroyInTime::onEnable() { time = 0; }

void DestroyInTime::physicsStep() {
    if (++time < timeToDesactive) return;
    time = 0;
    gameObject().setActive(false);
}

}  // namespace ka
