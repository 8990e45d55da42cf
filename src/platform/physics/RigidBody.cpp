#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Box2dGlue.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace ka {
namespace {

// A move's vertical speed below this is rounding, not a climb or a descent.
constexpr float kLevelSpeed = 1e-4f;

// The active colliders of the subtree that ride on this body, walked in place: a body switched on
// during a fight (an effect object) allocates nothing.
void attachColliders(GameObject& o, RigidBody& body) {
    if (!o.activeInHierarchy()) return;
    for (const auto& component : o.components()) {
        auto* c = componentCast<Collider>(component.get());
        if (c && c->isActiveAndEnabled() && o.getComponentInParent<RigidBody>() == &body) c->rebuild();
    }
    for (Transform* child : o.transform().children()) attachColliders(child->gameObject(), body);
}

b2BodyType box2dType(BodyType type) {
    switch (type) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

}  // namespace

void RigidBody::setType(BodyType type) {
    type_ = type;
    if (body_) applyConstraints();
}

void RigidBody::setFast(bool on) {
    fast_ = on;
    if (body_) body_->SetBullet(on);
}

void RigidBody::setMass(float mass) {
    if (!acceptable({mass, 0}, "mass")) return;
    mass_ = mass;
    if (body_) applyMass();
}

void RigidBody::setLinearDrag(float drag) {
    if (!acceptable({drag, 0}, "drag")) return;
    linearDrag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void RigidBody::setAngularDrag(float drag) {
    if (!acceptable({drag, 0}, "angular drag")) return;
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void RigidBody::setGravityScale(float scale) {
    if (!acceptable({scale, 0}, "gravity scale")) return;
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

Vec2 RigidBody::velocity() const { return body_ ? fromBox2d(body_->GetLinearVelocity()) : velocity_; }

void RigidBody::setVelocity(Vec2 v) {
    if (!acceptable(v, "velocity")) return;
    if (freezeX_) v.x = 0;
    if (freezeY_) v.y = 0;
    velocity_ = v;
    if (body_) body_->SetLinearVelocity(toBox2d(v));
}

float RigidBody::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void RigidBody::setAngularVelocity(float degreesPerSecond) {
    if (!acceptable({degreesPerSecond, 0}, "angular velocity")) return;
    // Box2D's fixed rotation still obeys an explicitly set angular velocity.
    angularVelocity_ = freezeRotation_ ? 0.0f : degreesPerSecond;
    if (body_) body_->SetAngularVelocity(angularVelocity_ * kDegToRad);
}

void RigidBody::setFreezeX(bool on) {
    freezeX_ = on;
    if (body_) applyConstraints();
}

void RigidBody::setFreezeY(bool on) {
    freezeY_ = on;
    if (body_) applyConstraints();
}

void RigidBody::setFreezeRotation(bool on) {
    freezeRotation_ = on;
    if (body_) applyConstraints();
}

void RigidBody::clearConstraints() {
    if (!freezeX_ && !freezeY_ && !freezeRotation_) return;
    freezeX_ = freezeY_ = freezeRotation_ = false;
    if (body_) applyConstraints();
}

void RigidBody::addForce(Vec2 force, Space space) { applyForce(force, nullptr, space, false); }
void RigidBody::addForceAt(Vec2 force, Vec2 worldPoint, Space space) { applyForce(force, &worldPoint, space, false); }
void RigidBody::addImpulse(Vec2 impulse, Space space) { applyForce(impulse, nullptr, space, true); }
void RigidBody::addImpulseAt(Vec2 impulse, Vec2 worldPoint, Space space) { applyForce(impulse, &worldPoint, space, true); }

void RigidBody::applyForce(Vec2 force, const Vec2* worldPoint, Space space, bool impulse) {
    if (!body_ || !acceptable(force, impulse ? "impulse" : "force")) return;
    if (worldPoint && !acceptable(*worldPoint, "point of force")) return;
    b2Vec2 f = toBox2d(space == Space::Own ? ka::rotate(force, rotation()) : force);
    b2Vec2 at = worldPoint ? toBox2d(*worldPoint) : body_->GetWorldCenter();
    if (impulse) body_->ApplyLinearImpulse(f, at, true);
    else body_->ApplyForce(f, at, true);
}

void RigidBody::addTorque(float torque) {
    if (body_ && acceptable({torque, 0}, "torque")) body_->ApplyTorque(torque, true);
}

Vec2 RigidBody::position() const { return body_ ? fromBox2d(body_->GetPosition()) : transform().position().xy(); }
float RigidBody::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation(); }
Vec2 RigidBody::worldCenterOfMass() const { return body_ ? fromBox2d(body_->GetWorldCenter()) : position(); }

void RigidBody::wakeUp() {
    if (body_) body_->SetAwake(true);
}

bool RigidBody::isAwake() const { return body_ && body_->IsAwake(); }

bool RigidBody::isTouching(std::uint32_t layerMask) const {
    if (!body_) return false;
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (!c->IsTouching() || !c->IsEnabled() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        b2Fixture* other = c->GetFixtureA()->GetBody() == body_ ? c->GetFixtureB() : c->GetFixtureA();
        auto* collider = reinterpret_cast<Collider*>(other->GetUserData().pointer);
        if (collider && (layerMask >> collider->gameObject().layer() & 1u)) return true;
    }
    return false;
}

void RigidBody::movePosition(Vec2 target) {
    if (!acceptable(target, "move target")) return;
    if (!moveQueued_ && !rotationQueued_) engine().physics().world().moved.push_back(this);
    moveQueued_ = true;
    moveTarget_ = target;
}

void RigidBody::moveRotation(float degrees) {
    if (!acceptable({degrees, 0}, "move rotation")) return;
    if (!moveQueued_ && !rotationQueued_) engine().physics().world().moved.push_back(this);
    rotationQueued_ = true;
    rotationTarget_ = degrees;
}

bool RigidBody::refuse(const char* what) {
    // An infinite or undefined value would poison the physics world; refused, said once a body.
    if (!warnedNonFinite_) {
        warnedNonFinite_ = true;
        Log::warning("RigidBody '" + gameObject().name + "': refused a non-finite " + what);
    }
    return false;
}

bool RigidBody::beginMove(float dt) {
    bool movePosition = moveQueued_, moveRotation = rotationQueued_;
    moveQueued_ = rotationQueued_ = false;
    movingPosition_ = movingRotation_ = false;
    if (!body_ || !body_->IsEnabled() || (!movePosition && !moveRotation)) return false;
    // A body frozen on every axis stays where it is, whoever moves it.
    if (type_ == BodyType::Dynamic && frozenInPlace()) return false;
    b2Vec2 at = body_->GetPosition();
    float angle = body_->GetAngle();
    b2Vec2 target = movePosition ? toBox2d(moveTarget_) : at;
    float targetAngle = moveRotation ? rotationTarget_ * kDegToRad : angle;
    if (body_->GetType() == b2_staticBody) {
        body_->SetTransform(target, targetAngle);
        transform().writePoseFromBody(fromBox2d(target), targetAngle * kRadToDeg);
        return false;
    }
    movingPosition_ = movePosition;
    movingRotation_ = moveRotation;
    if (movePosition) {
        Vec2 asked{(target.x - at.x) / dt, (target.y - at.y) / dt};
        Vec2 own = fromBox2d(body_->GetLinearVelocity());
        suspended_.velocity = own;
        Vec2 pull = fromBox2d(body_->GetWorld()->GetGravity()) * gravityScale_;
        float pullLength = pull.length();
        followingFall_ = false;
        if (pullLength > 0) {
            up_ = pull * (-1 / pullLength);
            float askedUp = dot(asked, up_), ownUp = dot(own, up_);
            // Upward the move drives the body only faster than it already rises; downward only
            // faster than it already falls; a level move never.
            bool drivesUp = askedUp > kLevelSpeed && askedUp > ownUp;
            bool drivesDown = askedUp < -kLevelSpeed && askedUp < ownUp;
            followingFall_ = !drivesUp && !drivesDown;
        }
        if (followingFall_) {
            // Gravity, drag and the joints act on the vertical; the sideways part is the move's,
            // raised by what this step's drag takes off it again.
            Vec2 sideways = asked - up_ * dot(asked, up_);
            body_->SetLinearVelocity(toBox2d(sideways * (1 + dt * linearDrag_) + up_ * dot(own, up_)));
        } else {
            body_->SetGravityScale(0);
            body_->SetLinearDamping(0);
            body_->SetLinearVelocity(toBox2d(asked));
        }
    }
    if (moveRotation) {
        suspended_.angularVelocity = body_->GetAngularVelocity();
        body_->SetAngularDamping(0);
        body_->SetAngularVelocity((targetAngle - angle) / dt);
    }
    body_->SetAwake(true);
    return true;
}

void RigidBody::endMove() {
    if (!body_) return;
    // A move does not launch the body: along what it drove, the body keeps the velocity it had
    // before. It keeps its own mass throughout, so what is jointed to it pulls back in proportion.
    if (movingPosition_ && followingFall_) {
        // Sideways it goes on as before the move; vertically it keeps what the step gave it.
        Vec2 before = suspended_.velocity;
        Vec2 after = fromBox2d(body_->GetLinearVelocity());
        body_->SetLinearVelocity(toBox2d(before - up_ * dot(before, up_) + up_ * dot(after, up_)));
    } else if (movingPosition_) {
        body_->SetGravityScale(gravityScale_);
        body_->SetLinearDamping(linearDrag_);
        body_->SetLinearVelocity(toBox2d(suspended_.velocity));
    }
    if (movingRotation_) {
        body_->SetAngularDamping(angularDrag_);
        body_->SetAngularVelocity(suspended_.angularVelocity);
    }
    movingPosition_ = movingRotation_ = followingFall_ = false;
}

bool RigidBody::markEffectorPass(unsigned pass) {
    if (effectorPass_ == pass) return false;
    effectorPass_ = pass;
    return true;
}

void RigidBody::onEnable() {
    if (!body_) {
        create();
        return;
    }
    body_->SetEnabled(true);
    onTransformWritten(false);
}

void RigidBody::onDisable() {
    if (!body_) return;
    wakeTouching(*body_);
    body_->SetEnabled(false);
}

// More colliders than any prefab has under one body.
constexpr size_t kCollidersAtHand = 64;

template <class F>
void RigidBody::forEachColliderBelow(F fn) {
    // A list taken from the spare, so that a rebuild that reaches here again gets its own.
    static std::vector<Collider*> spare;
    std::vector<Collider*> colliders = std::move(spare);
    if (colliders.capacity() < kCollidersAtHand) colliders.reserve(kCollidersAtHand);
    gameObject().getComponentsInChildren(colliders);
    for (Collider* c : colliders) fn(*c);
    spare = std::move(colliders);
}

void RigidBody::create() {
    Physics::World& world = engine().physics().world();
    b2BodyDef def;
    def.type = box2dType(type_);
    def.position = toBox2d(transform().position().xy());
    def.angle = transform().rotation() * kDegToRad;
    def.linearVelocity = toBox2d(velocity_);
    def.angularVelocity = angularVelocity_ * kDegToRad;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.bullet = fast_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world.box2d.CreateBody(&def);
    world.bodies.push_back(this);
    world.bodiesOrderedAt = 0;
    attachColliders(gameObject(), *this);
    applyConstraints();
    world.retryWaitingJoints();
}

void RigidBody::onDestroy() {
    if (!body_) return;
    Physics::World& world = engine().physics().world();
    std::erase(world.bodies, this);
    std::erase(world.moved, this);
    if (freezeJoint_) world.box2d.DestroyJoint(freezeJoint_);
    freezeJoint_ = nullptr;
    world.box2d.DestroyBody(body_);
    body_ = nullptr;
    // Colliders that stay fall back to an ancestor's body or their own static one.
    forEachColliderBelow([this](Collider& c) {
        if (c.attachedBody() == this) c.rebuild();
    });
}

void RigidBody::onTransformWritten(bool) {
    if (!body_) return;
    // The body stays where it was; the next step writes its pose back over the transform.
    if (!acceptable(transform().position().xy(), "position") || !acceptable({transform().rotation(), 0}, "rotation")) return;
    body_->SetTransform(toBox2d(transform().position().xy()), transform().rotation() * kDegToRad);
    body_->SetAwake(true);
    // Frozen axes are held at the new place.
    if (freezeJoint_) applyConstraints();
}

void RigidBody::shapesChanged() { applyMass(); }

void RigidBody::applyType() {
    b2BodyType wanted = type_ == BodyType::Dynamic && frozenInPlace() ? b2_staticBody : box2dType(type_);
    if (body_->GetType() != wanted) body_->SetType(wanted);
}

void RigidBody::applyConstraints() {
    b2World& world = engine().physics().world().box2d;
    if (freezeJoint_) world.DestroyJoint(freezeJoint_);
    freezeJoint_ = nullptr;
    applyType();
    body_->SetFixedRotation(freezeRotation_);
    if (freezeRotation_) body_->SetAngularVelocity(0);
    if (body_->GetType() == b2_dynamicBody && (freezeX_ || freezeY_)) {
        b2Body* ground = engine().physics().world().ground;
        b2Vec2 at = body_->GetPosition();
        if (freezeX_ && freezeY_) {
            b2RevoluteJointDef pin;
            pin.Initialize(ground, body_, at);
            freezeJoint_ = world.CreateJoint(&pin);
        } else {
            // A wheel joint leaves its axis free and holds the other one.
            b2WheelJointDef rail;
            rail.Initialize(ground, body_, at, freezeX_ ? b2Vec2(0, 1) : b2Vec2(1, 0));
            freezeJoint_ = world.CreateJoint(&rail);
        }
        b2Vec2 v = body_->GetLinearVelocity();
        body_->SetLinearVelocity(b2Vec2(freezeX_ ? 0.0f : v.x, freezeY_ ? 0.0f : v.y));
    }
    applyMass();
}

void RigidBody::applyMass() {
    if (body_->GetType() != b2_dynamicBody) return;
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0) {
        data.I *= mass_ / data.mass;
    } else {
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = mass_;
    body_->SetMassData(&data);
}

}  // namespace ka
