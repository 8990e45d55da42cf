#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;
class RigidBody;

// An arrow: turns to its flight while it flies; a touch sticks it and makes it vanish with its
// explosion a few steps later.
class arrow : public Behaviour {
public:
    Ref<RigidBody> rb;
    // The sprite's own angle against its flight, degrees.
    float angleRot = 0;
    bool HasTouch = false;
    int TimeDestroy = 0;
    Ref<GameObject> shootExplosion;

    static constexpr int kAfterTouch = 8;

    void onEnable() override;
    void physicsStep() override;
    void contactBegin(const Contact& contact) override;
};

}  // namespace ka
