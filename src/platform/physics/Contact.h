#pragma once
#include <array>
#include "platform/Math.h"

namespace ka {

class Collider;
class GameObject;
class RigidBody;

// One side's view of a solid contact, handed to contactBegin / contactEnd.
struct Contact {
    Collider* collider = nullptr;       // this side's collider
    Collider* otherCollider = nullptr;
    RigidBody* otherBody = nullptr;     // null when the other collider has no body of its own
    GameObject* otherObject = nullptr;
    // World contact points; none on contactEnd.
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    // Points from the other collider towards this one: the way this side is pushed.
    Vec2 normal;
    // This side's velocity minus the other's at first touch, before the solver resolved it.
    Vec2 relativeVelocity;
};

}  // namespace ka
