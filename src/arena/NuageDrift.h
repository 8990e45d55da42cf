#pragma once
#include "platform/Behaviour.h"

namespace ka {

// A cloud that drifts sideways across its stretch of sky and comes back in at the far side.
class NuageDrift : public Behaviour {
public:
    // Metres per second; negative drifts left.
    float speed = 0.3f;
    float minX = -30;
    float maxX = 30;

    void frame() override;
};

}  // namespace ka
