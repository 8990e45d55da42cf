#pragma once
#include "platform/physics/Joint.h"

namespace ka {

// A pin between two bodies (a b2RevoluteJoint), with optional limits and motor in degrees.
// Limits and angle are measured from the bodies' relative pose when the joint is made.
class HingeJoint : public Joint {
public:
    bool useLimits() const { return useLimits_; }
    float lowerAngle() const { return lower_; }
    float upperAngle() const { return upper_; }
    void setUseLimits(bool on);
    void setLimits(float lowerDegrees, float upperDegrees);

    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    float motorSpeed() const { return motorSpeed_; }  // degrees per second
    void setMotorSpeed(float degreesPerSecond);
    float maxMotorTorque() const { return maxMotorTorque_; }
    void setMaxMotorTorque(float torque);

    // The connected body's turn relative to A since the joint was made, in degrees.
    float angle() const;
    float angularSpeed() const;  // degrees per second

protected:
    b2Joint* createJoint(b2World& world, b2Body* a, b2Body* b, Vec2 localAnchorA, Vec2 localAnchorB) override;

private:
    bool useLimits_ = false;
    float lower_ = 0, upper_ = 0;
    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotorTorque_ = 0;
    // The relative pose at first creation, kept when the joint is remade.
    float referenceAngle_ = 0;
    bool referenceTaken_ = false;
};

}  // namespace ka
