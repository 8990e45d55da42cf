/*
 * Drives a Box2D revolute joint from settings held in degrees. Each setter stores its value,
 * passes it to the live joint if there is one and wakes the bodies; createJoint() copies the
 * stored values into the definition, so settings made early or before a remake are not lost.
 * Radians appear only at the Box2D calls.
 */
#include "platform/physics/HingeJoint.h"

#include <box2d/box2d.h>
#include "platform/physics/Box2dGlue.h"

namespace ka {
namespace {
// The cast is unchecked; it holds because createJoint() here makes nothing but revolute joints.
b2RevoluteJoint* revolute(b2Joint* joint) { return static_cast<b2RevoluteJoint*>(joint); }
}

void HingeJoint::setUseLimits(bool on) {
    useLimits_ = on;
    if (b2Joint* j = box2dJoint()) revolute(j)->EnableLimit(on);
    wakeBodies();
}

void HingeJoint::setLimits(float lowerDegrees, float upperDegrees) {
    // The legs set their feet's limits every step, mostly to what they are already: Box2D would
    // change nothing, and the bodies are woken all the same.
    if (lowerDegrees == lower_ && upperDegrees == upper_ && box2dJoint()) {
        wakeBodies();
        return;
    }
    // A refused pair leaves the old limits in force. Equal limits pass, and NaN gets here because
    // it never equals the stored value.
    if (!acceptable({lowerDegrees, upperDegrees}, "angle limit", lowerDegrees <= upperDegrees)) return;
    lower_ = lowerDegrees;
    upper_ = upperDegrees;
    if (b2Joint* j = box2dJoint()) revolute(j)->SetLimits(lower_ * kDegToRad, upper_ * kDegToRad);
    wakeBodies();
}

void HingeJoint::setUseMotor(bool on) {
    useMotor_ = on;
    if (b2Joint* j = box2dJoint()) revolute(j)->EnableMotor(on);
    wakeBodies();
}

void HingeJoint::setMotorSpeed(float degreesPerSecond) {
    if (!acceptable({degreesPerSecond}, "motor speed")) return;
    motorSpeed_ = degreesPerSecond;
    if (b2Joint* j = box2dJoint()) revolute(j)->SetMotorSpeed(motorSpeed_ * kDegToRad);
    wakeBodies();
}

void HingeJoint::setMaxMotorTorque(float torque) {
    if (!acceptable({torque}, "motor torque", torque >= 0)) return;
    maxMotorTorque_ = torque;
    if (b2Joint* j = box2dJoint()) revolute(j)->SetMaxMotorTorque(torque);
    wakeBodies();
}

float HingeJoint::angle() const {
    b2Joint* j = box2dJoint();
    return j ? revolute(j)->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint::angularSpeed() const {
    b2Joint* j = box2dJoint();
    return j ? revolute(j)->GetJointSpeed() * kRadToDeg : 0.0f;
}

b2Joint* HingeJoint::createJoint(b2World& world, b2Body* a, b2Body* b, Vec2 localAnchorA, Vec2 localAnchorB) {
    b2RevoluteJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = toBox2d(localAnchorA);
    def.localAnchorB = toBox2d(localAnchorB);
    // Taken once, so a remade joint still measures from the first pose. With bodies first at 10
    // and 40 degrees the reference is 30; if the second has reached 60 at a remake, angle() reads
    // 60 - 10 - 30 = 20, not 0.
    if (!referenceTaken_) {
        referenceAngle_ = b->GetAngle() - a->GetAngle();
        referenceTaken_ = true;
    }
    def.referenceAngle = referenceAngle_;
    def.collideConnected = enableCollision();
    def.enableLimit = useLimits_;
    def.lowerAngle = lower_ * kDegToRad;
    def.upperAngle = upper_ * kDegToRad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motorSpeed_ * kDegToRad;
    def.maxMotorTorque = maxMotorTorque_;
    return world.CreateJoint(&def);
}

}  // namespace ka
