/*
 * Pointer events store the knob's deflection as a vector no longer than about 1, and the physics
 * step turns it into a force, so a still finger goes on pushing.
 */
#include "content/sandbox/PushKnob.h"

#include "platform/physics/RigidBody.h"
#include "platform/ui/RectTransform.h"

namespace ka {

void PushKnob::follow(const PointerEvent& e) {
    RectTransform* p = pad.get();
    if (!p) return;
    std::optional<Vec2> local = p->screenPointToLocalPoint(e.position);
    if (!local) return;
    Vec2 fromCentre = *local - p->rect().center();
    // Shortens the offset but keeps its direction: with travel 60, (90, 0) becomes (60, 0).
    if (fromCentre.length() > travel) fromCentre = fromCentre.normalized() * travel;
    value_ = fromCentre / travel;
    if (RectTransform* k = knob.get()) k->anchoredPosition = fromCentre;
}

void PushKnob::onPointerUp(const PointerEvent&) {
    value_ = {};
    if (RectTransform* k = knob.get()) k->anchoredPosition = {};
}

void PushKnob::physicsStep() {
    if (value_.lengthSquared() == 0) return;
    if (RigidBody* body = target.get()) {
        body->wakeUp();
        body->addForce(value_ * force);
    }
}

}  // namespace ka
