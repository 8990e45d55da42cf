/*
 * Records the object's pose at start and at each enable, then writes it back on disable with the
 * depth set to 0.
 */
#include "fighter/DistanceCorrection.h"

#include "platform/Transform.h"

namespace ka {

void DistanceCorrection::start() { recordPose(); }

void DistanceCorrection::onEnable() { recordPose(); }

void DistanceCorrection::onDisable() {
    transform().setPosition(Vec3{InitPosition, 0});
    transform().setRotation(InitRotation);
}

void DistanceCorrection::recordPose() {
    InitPosition = transform().position().xy();
    InitRotation = transform().rotation();
}

}  // namespace ka
