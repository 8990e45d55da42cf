/*
 * Runs a timed pull on a fighter: the step count picks the phase, colliders off, bodies gathered,
 * then release, after which the object switches itself off and onDisable resets the count.
 */
#include "weapons/mechanics/TeleportPull.h"

#include "platform/GameObject.h"

namespace ka {
namespace {
constexpr size_t kCarriedColliders = 48;
constexpr size_t kCarriedBodies = 32;
}  // namespace

void TeleportPull::awake() { carry_.reserve(kCarriedColliders, kCarriedBodies); }

void TeleportPull::physicsStep() {
    GameObject& self = gameObject();
    time += 1;
    GameObject* fighter = PointToChange.get();
    if (!fighter) return;
    if (time == timing_->collidersOff) carry_.switchOffColliders(*fighter, timing_->spareColliders);
    if (time == timing_->bodiesMoved && Corps) {
        Vec2 own = self.transform().position().xy();
        Vec2 fromTorso = own - Corps->transform().position().xy();
        DistanceToTeleport = Vec3{fromTorso, 0};
        // With the object at (6,2), the torso at (4,2) and beyond at 1.5, fromTorso is (2,0) and
        // the target (9,2).
        carry_.gather(*fighter, own + fromTorso * timing_->beyond, timing_->spareBodies, false);
    }
    if (time >= timing_->released) {
        // Must precede release, which empties the list of bodies.
        carry_.setVelocity(Vec2{xVeloce, yVeloce} / kVelocityDivisor);
        carry_.release();
        self.setActive(false);
    }
}

void TeleportPull::onDisable() {
    carry_.release();
    time = 0;
}

}  // namespace ka
