#pragma once
#include <cstdint>
#include "platform/Component.h"
#include "platform/Math.h"

class b2Body;
class b2Joint;

namespace ka {

enum class BodyType { Dynamic, Kinematic, Static };
// Axes a force or impulse is given in.
enum class Space { World, Own };

// A Box2D body that owns its object's world pose: after each step the transform is written from
// the body, and writing the transform (or a parent's) teleports the body. The b2Body is made when
// the component is first enabled, so builders may set every field after addComponent.
class RigidBody : public Component {
public:
    BodyType type() const { return type_; }
    void setType(BodyType type);
    float mass() const { return mass_; }
    // Inertia comes from the shapes, scaled to this mass.
    void setMass(float mass);
    // v <- v / (1 + dt * drag) each step.
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // A fast body (a bullet) is swept against moving bodies too, so that it cannot pass through
    // a thin limb between two steps.
    bool fast() const { return fast_; }
    void setFast(bool on);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Degrees per second.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    // All three frozen: immovable, yet still colliding and still holding its joints.
    bool freezeX() const { return freezeX_; }
    bool freezeY() const { return freezeY_; }
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeX(bool on);
    void setFreezeY(bool on);
    void setFreezeRotation(bool on);
    // Frees all three at once.
    void clearConstraints();

    void addForce(Vec2 force, Space space = Space::World);
    void addForceAt(Vec2 force, Vec2 worldPoint, Space space = Space::World);
    void addImpulse(Vec2 impulse, Space space = Space::World);
    void addImpulseAt(Vec2 impulse, Vec2 worldPoint, Space space = Space::World);
    void addTorque(float torque);

    Vec2 position() const;
    float rotation() const;
    Vec2 worldCenterOfMass() const;
    void wakeUp();
    bool isAwake() const;
    // Whether one of its colliders touches a solid collider on one of these layers now.
    bool isTouching(std::uint32_t layerMask = 0xFFFFFFFFu) const;

    // The body travels toward the target during the next step: a velocity for that step, the
    // body keeping its own mass, so that it drags what is jointed to it and is held back by it in
    // proportion. A move never holds a body up against its gravity: unless it asks to rise faster
    // than the body rises, or to sink faster than it falls, the vertical is left to gravity, drag
    // and the joints, and the body keeps the vertical speed the step gave it; otherwise gravity
    // and drag are suspended for the step. Along what the move drove, the body afterwards has the
    // velocity it had before. The last call before a step counts.
    void movePosition(Vec2 target);
    void moveRotation(float degrees);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onTransformWritten(bool scaleChanged) override;

    // --- for the physics layer ---
    b2Body* box2dBody() const { return body_; }
    // Its colliders changed: the mass is set again from the shapes.
    void shapesChanged();
    // Sets up this step's move, if one is queued; true when it did.
    bool beginMove(float dt);
    void endMove();
    // Marks the body as pushed in this effector pass; false when it already was.
    bool markEffectorPass(unsigned pass);

private:
    void create();
    // Calls fn on every collider of its object and below (bodies come and go in fights: no
    // allocation for the list).
    template <class F>
    void forEachColliderBelow(F fn);
    void applyType();
    void applyMass();
    void applyConstraints();
    void applyForce(Vec2 force, const Vec2* worldPoint, Space space, bool impulse);
    // False, with a warning the first time, for a value Box2D cannot take (infinite or NaN).
    bool acceptable(Vec2 value, const char* what) { return isFinite(value) || refuse(what); }
    bool refuse(const char* what);
    bool frozenInPlace() const { return freezeX_ && freezeY_ && freezeRotation_; }

    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    bool fast_ = false;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    bool freezeX_ = false, freezeY_ = false, freezeRotation_ = false;

    b2Body* body_ = nullptr;
    b2Joint* freezeJoint_ = nullptr;

    bool moveQueued_ = false, rotationQueued_ = false;
    bool movingPosition_ = false, movingRotation_ = false;
    // This step's position move drives only the sideways part; `up_` is against gravity.
    bool followingFall_ = false;
    bool warnedNonFinite_ = false;
    Vec2 up_;
    Vec2 moveTarget_;
    float rotationTarget_ = 0;
    // What a move suspends for its step.
    struct Suspended {
        Vec2 velocity;
        float angularVelocity = 0;
    } suspended_;
    unsigned effectorPass_ = 0;
};

}  // namespace ka
