#pragma once
#include "platform/Math.h"

namespace ka {

class GameObject;
class Transform;

// Placing a pre-placed effect object: at a weapon's position and rotation, restarted if it is
// still active, then switched on.
class ThrownEffect {
public:
    // Places the effect at `at`, turned by extraDegrees from it, and switches it on.
    static void place(GameObject& effect, const Transform& at, float extraDegrees = 0);
    // Places it, stills it and throws it with this impulse (world axes, or its own with ownAxes).
    static void throwFrom(GameObject& effect, const Transform& at, Vec2 impulse, bool ownAxes, float extraDegrees = 0);
};

}  // namespace ka
