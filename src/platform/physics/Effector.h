#pragma once
#include <cstdint>
#include "platform/Component.h"
#include "platform/Math.h"

namespace ka {

class RigidBody;

// Base of the effectors: pushes the bodies whose colliders overlap this object's trigger
// colliders and whose object's layer is in colliderMask. The game may rewrite both at run time.
class Effector : public Component {
public:
    float forceMagnitude = 0;
    std::uint32_t colliderMask = 0xFFFFFFFFu;

    void onEnable() override;
    void onDisable() override;

    // --- for the physics layer ---
    // Applies this effector's forces for the next step; pass tells bodies already pushed apart.
    void apply(unsigned pass);

protected:
    // The force on a body with this centre of mass.
    virtual Vec2 forceOn(Vec2 centerOfMass) const = 0;
};

}  // namespace ka
