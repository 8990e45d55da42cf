#pragma once
#include "platform/physics/Joint.h"

namespace ka {

// Keeps two anchor points at a distance (a b2DistanceJoint): rigid, or a rope that only stops
// them from parting further than the distance.
class DistanceJoint : public Joint {
public:
    float distance() const { return distance_; }
    void setDistance(float distance);
    // Takes the distance from the anchors' places when the joint is made.
    bool autoConfigureDistance = true;
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void setMaxDistanceOnly(bool on);

protected:
    b2Joint* createJoint(b2World& world, b2Body* a, b2Body* b, Vec2 localAnchorA, Vec2 localAnchorB) override;

private:
    void applyLengths();

    float distance_ = 1;
    bool maxDistanceOnly_ = false;
};

}  // namespace ka
