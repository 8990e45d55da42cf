#pragma once
#include <box2d/box2d.h>
#include <vector>
#include "platform/physics/ContactEvent.h"
#include "platform/physics/PairIndex.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WorldCallbacks.h"

namespace ka {

class Effector;
class Joint;
class RigidBody;

struct Physics::World {
    explicit World(Physics& physics);
    ~World();

    // A touching pair of these colliders, or null.
    TouchingPair* findPair(const Collider* a, const Collider* b);
    void addPair(const TouchingPair& pair);
    void removePair(TouchingPair& pair);
    // A body now exists: the joints waiting for one try again.
    void retryWaitingJoints();

    b2World box2d;
    WorldCallbacks callbacks;
    b2Body* ground = nullptr;  // the fixed world, for frozen axes and joints with no connected body
    std::vector<RigidBody*> bodies;   // every body that has a b2Body
    // The structure version (GameObject::structureVersion) at which bodies was last known to
    // stand parents first; 0 once a body joins (one leaving keeps the order).
    std::uint64_t bodiesOrderedAt = 0;
    std::vector<RigidBody*> moved;    // bodies whose move runs this step
    std::vector<Effector*> effectors;
    std::vector<Joint*> waitingJoints;  // enabled, waiting for a body to exist
    std::vector<ContactEvent> events;
    std::vector<TouchingPair> pairs;  // changed only through addPair and removePair
    PairIndex pairIndex;
    unsigned effectorPass = 0;
};

}  // namespace ka
