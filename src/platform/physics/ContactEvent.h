#pragma once
#include <array>
#include <cstdint>
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/physics/Collider.h"

namespace ka {

// A contact or trigger change recorded during the step, dispatched after it. Holds handles so
// that an event whose collider died before its turn is skipped.
struct ContactEvent {
    enum class Kind : std::uint8_t { Begin, End, TriggerEnter, TriggerStay, TriggerExit };
    Kind kind = Kind::Begin;
    Ref<Collider> a, b;
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    Vec2 normal;            // from a towards b
    Vec2 relativeVelocity;  // a's velocity minus b's
};

// Two colliders in touch through at least one pair of their fixtures.
struct TouchingPair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    int touches = 0;
    bool trigger = false;
    bool began = false;  // began during the latest step: no stay event yet
};

}  // namespace ka
