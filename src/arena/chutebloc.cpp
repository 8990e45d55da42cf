/*
 * Shrinks the block in proportion to the time left, measured from the scale saved in start() so
 * that the steps do not compound.
 */
#include "arena/chutebloc.h"

#include "platform/GameObject.h"

namespace ka {

void chutebloc::start() { localScale = transform().localScale(); }

void chutebloc::contactBegin(const Contact&) {
    if (time == 0) time = kCrumbleTime;
}

void chutebloc::physicsStep() {
    if (time <= 0) return;
    float share = time / kCrumbleTime;
    transform().setLocalScale(Vec3{localScale.x * share, localScale.y * share, localScale.z * share});
    time -= kTimeStep;
    if (time < kGoneBelow) gameObject().setActive(false);
}

}  // namespace ka
