#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"

namespace ka {

// Puts its object back where it stood when last switched on, each time it is switched off.
class DistanceCorrection : public Behaviour {
public:
    Vec2 InitPosition;
    // Degrees.
    float InitRotation = 0;

    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void recordPose();
};

}  // namespace ka
