#pragma once
#include "platform/physics/Effector.h"

namespace ka {

// Pushes bodies along the line from this object's centre to theirs; a positive magnitude pushes
// them away, a negative one pulls them in.
class PointEffector : public Effector {
public:
    enum class Falloff { Constant, InverseLinear, InverseSquare };
    Falloff falloff = Falloff::Constant;
    // Distances are multiplied by this before the falloff; the force is full within 1 / distanceScale.
    float distanceScale = 1;

protected:
    Vec2 forceOn(Vec2 centerOfMass) const override;
};

}  // namespace ka
