/*
 * Samples a fighter's bodies on each physics step into running counts and extremes, measured
 * against the position and head height that start records.
 */
#include "content/report/FighterProbe.h"

#include <algorithm>
#include <cmath>
#include "content/GameLayers.h"
#include "platform/physics/RigidBody.h"

namespace ka {

void FighterProbe::start() {
    if (RigidBody* t = lowerTorso.get()) startX = t->position().x;
    // Seeding both extremes from the real height keeps the default 0 out of the later min and max.
    if (RigidBody* h = head.get()) highestHead = lowestHead = h->position().y;
}

bool FighterProbe::footGrounded(int i) const {
    RigidBody* f = feet[i].get();
    return f && f->isTouching(1u << layer::kGround);
}

void FighterProbe::physicsStep() {
    RigidBody* up = upperTorso.get();
    RigidBody* low = lowerTorso.get();
    RigidBody* h = head.get();
    // Incomplete bodies skip the whole step, so the fractions divide by measured steps only.
    if (!up || !low || !h) return;
    ++steps;
    if (std::abs(wrapDegrees(up->rotation())) <= uprightLimit && std::abs(wrapDegrees(low->rotation())) <= uprightLimit) {
        ++uprightSteps;
    }
    if (footGrounded(0) || footGrounded(1)) ++groundedSteps;
    highestHead = std::max(highestHead, h->position().y);
    lowestHead = std::min(lowestHead, h->position().y);
}

float FighterProbe::distanceWalked() const {
    RigidBody* t = lowerTorso.get();
    return t ? t->position().x - startX : 0;
}

}  // namespace ka
