#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace ka {

class RectTransform;
class RigidBody;

// A pad with a knob that follows the finger within its travel; while held, it pushes a body in
// the knob's direction.
class PushKnob : public Behaviour, public PointerHandler {
public:
    Ref<RigidBody> target;
    Ref<RectTransform> pad;
    Ref<RectTransform> knob;
    float travel = 60;  // pixels from the centre
    float force = 60;   // newtons at full travel

    Vec2 value() const { return value_; }

    void onPointerDown(const PointerEvent& e) override { follow(e); }
    void onPointerDrag(const PointerEvent& e) override { follow(e); }
    void onPointerUp(const PointerEvent& e) override;
    void physicsStep() override;

private:
    void follow(const PointerEvent& e);
    Vec2 value_;
};

}  // namespace ka
