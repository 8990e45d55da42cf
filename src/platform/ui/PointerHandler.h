#pragma once
#include "platform/Math.h"

namespace ka {

// One finger's (or the mouse's) pointer event, in screen pixels with the origin at the lower left.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;
    // Movement since this finger's previous event.
    Vec2 delta;
};

// Implemented by components that take pointer events from the UI: the down on their image, then
// every drag and the up of that finger, wherever it goes.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
};

}  // namespace ka
