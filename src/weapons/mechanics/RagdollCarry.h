#pragma once
#include <vector>
#include "platform/Math.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace ka {

class Collider;
class RigidBody;

// A body's frozen axes.
struct BodyConstraints {
    bool x = false;
    bool y = false;
    bool rotation = false;

    static BodyConstraints of(const RigidBody& body);
    void applyTo(RigidBody& body) const;
};

// How portals and teleports carry a whole rag doll: its colliders switched off, every body
// brought to one point at rest with its rotation frozen, and later everything given back, the
// joints pulling the rag doll into shape meanwhile. It remembers exactly what it switched off and
// froze, so that giving back never switches on a collider that was off before, never leaves one
// off, and leaves every body with the constraints it had.
class RagdollCarry {
public:
    // What a carry leaves alone below the root.
    using Skip = bool (*)(const GameObject&);

    // Room for a fighter and its weapon, taken once so that a carry allocates nothing.
    void reserve(size_t colliders, size_t bodies);

    // Switches off every enabled collider below root (root included) that skip does not spare.
    void switchOffColliders(GameObject& root, Skip skip = nullptr);
    // Every body below root that skip does not spare brought to `at` at rest; with
    // `freezeRotation` also unable to turn and with its foot lift cleared.
    void gather(GameObject& root, Vec2 at, Skip skip, bool freezeRotation);
    // Colliders back on; each carried body frozen in place when `frozen`, else with the
    // constraints it had. Then the carry is over.
    void release(bool frozen = false);
    // Only the colliders back on, the bodies left as they are.
    void restoreColliders();
    // Every carried body given this velocity.
    void setVelocity(Vec2 velocity) const;

    bool carrying() const { return !colliders_.empty() || !bodies_.empty(); }

    // Visits every live component of type T on root and the active objects below it, skipping
    // the objects skip spares, without building a list.
    template <class T, class Visit>
    static void forEachBelow(GameObject& root, Skip skip, Visit visit);

private:
    struct Carried {
        Ref<RigidBody> body;
        BodyConstraints had;
    };
    std::vector<Ref<Collider>> colliders_;
    std::vector<Carried> bodies_;
};

template <class T, class Visit>
void RagdollCarry::forEachBelow(GameObject& root, Skip skip, Visit visit) {
    if (!root.activeInHierarchy()) return;
    if (!skip || !skip(root)) {
        for (size_t i = 0; i < root.components().size(); ++i) {
            if (auto* t = dynamic_cast<T*>(root.components()[i].get())) visit(*t);
        }
    }
    for (Transform* child : root.transform().children()) forEachBelow<T>(child->gameObject(), skip, visit);
}

}  // namespace ka
