/*
 * Keeps a component's shapes in the Box2D world as fixtures, on the RigidBody found at or above
 * its object or, without one, on a static body the collider owns. rebuild() is the main path: it
 * drops the old fixtures, picks the host body, works out the placement in that body's frame and
 * hands it to the subclass's createShapes(). Friction, bounciness and layer are changed on the
 * live fixtures instead. host_, attached_, ownBody_ and placement_ describe where the current
 * fixtures sit, so they must change together; onTransformWritten() compares against placement_ to
 * decide whether a rebuild is due.
 */
#include "platform/physics/Collider.h"

#include <box2d/box2d.h>
#include <cmath>
#include <cstdint>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Box2dGlue.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace ka {
namespace {

// Rotation and translation only, as a Box2D body has no scale: 90 degrees at (2, 0) gives about
// {0, 1, -1, 0, 2, 0}.
Affine2 poseMatrix(Vec2 p, float degrees) {
    portable::SinCos turn = portable::sinCos(degrees * kDegToRad);
    float c = turn.cos, s = turn.sin;
    return {c, s, -s, c, p.x, p.y};
}

bool isFiniteMatrix(const Affine2& m) { return isFinite(Vec2{m.a, m.b}) && isFinite(Vec2{m.c, m.d}) && isFinite(Vec2{m.tx, m.ty}); }

// The tolerance absorbs rounding when a placement is worked out again: entries 0.000004 apart
// match, 0.00002 apart do not. A NaN entry never matches.
bool samePlacement(const Affine2& m, const Affine2& n) {
    constexpr float kTolerance = 1e-5f;
    return std::abs(m.a - n.a) < kTolerance && std::abs(m.b - n.b) < kTolerance && std::abs(m.c - n.c) < kTolerance &&
           std::abs(m.d - n.d) < kTolerance && std::abs(m.tx - n.tx) < kTolerance && std::abs(m.ty - n.ty) < kTolerance;
}

// Room for the fixtures of any shape but a long polygon, taken when the collider is made: a pooled
// collider first enabled in a fight then allocates nothing.
constexpr size_t kUsualFixtures = 4;

}  // namespace

Collider::Collider() { fixtures_.reserve(kUsualFixtures); }

RigidBody* Collider::attachedBody() const { return attached_.get(); }

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    if (isActiveAndEnabled()) rebuild();
}

void Collider::setTrigger(bool trigger) {
    trigger_ = trigger;
    if (isActiveAndEnabled()) rebuild();
}

// Fixtures take a new friction in place, so no rebuild is needed. With no fixtures the loop does
// nothing, and addShape() applies the stored value later.
void Collider::setFriction(float friction) {
    friction_ = friction;
    for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

// From this call on sideFriction() stops following friction_, even when both are equal. No fixture
// changes, since a Box2D fixture carries a single friction.
void Collider::setSideFriction(float friction) {
    sideFriction_ = friction;
    hasSideFriction_ = true;
}

void Collider::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

void Collider::setDensity(float density) {
    density_ = density;
    if (isActiveAndEnabled()) rebuild();
}

bool Collider::overlapPoint(Vec2 worldPoint) const {
    for (b2Fixture* f : fixtures_) {
        if (f->TestPoint(b2Vec2(worldPoint.x, worldPoint.y))) return true;
    }
    return false;
}

// The body's scale is left out of the inverted pose, so the collider's full world scale stays in
// the result. With an unrotated body at (10, 0) and a collider at (12, 0) scaled by 3, the
// placement moves by (2, 0) and scales by 3.
Affine2 Collider::placementOn(const Transform& bodyTransform) const {
    return poseMatrix(bodyTransform.position().xy(), bodyTransform.rotation()).inverse() * transform().worldMatrix();
}

void Collider::rebuild() {
    // Must come before host_ changes below, because the old fixtures are destroyed through the old
    // host.
    destroyFixtures();
    if (!isActiveAndEnabled()) return;
    b2World& world = engine().physics().world().box2d;
    RigidBody* body = gameObject().getComponentInParent<RigidBody>();
    if (body) {
        // The collider stood alone before and now has a RigidBody above it. Its fixtures are
        // already gone, so the static body is empty when destroyed.
        if (ownBody_) {
            world.DestroyBody(ownBody_);
            ownBody_ = nullptr;
        }
        attached_ = body;
        host_ = body->box2dBody();
        // A body that does not exist yet attaches its colliders when it is made.
        if (!host_) return;
        placement_ = placementOn(body->transform());
    } else {
        attached_ = nullptr;
        Vec2 p = transform().position().xy();
        float angle = transform().rotation() * kDegToRad;
        if (!isFinite(p) || !std::isfinite(angle)) {
            // Box2D aborts on such a body: the collider stays out of the world instead.
            Log::warning("Collider on " + gameObject().name + " left out of the world: its pose is not finite");
            if (ownBody_) world.DestroyBody(ownBody_);
            ownBody_ = nullptr;
            host_ = nullptr;
            return;
        }
        // An existing static body is moved rather than made again, so repeated rebuilds keep the
        // same b2Body.
        if (ownBody_) {
            ownBody_->SetTransform(b2Vec2(p.x, p.y), angle);
        } else {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(p.x, p.y);
            def.angle = angle;
            ownBody_ = world.CreateBody(&def);
        }
        host_ = ownBody_;
        placement_ = placementOn(transform());
    }
    // host_ must be set by now, as addShape() creates each fixture on it.
    createShapes(placement_);
    // Told once, after the shapes are in place; the call in destroyFixtures() came while the body
    // was without them.
    if (body) body->shapesChanged();
}

void Collider::addShape(const b2Shape& shape) {
    b2FixtureDef def;
    // CreateFixture clones the shape, so the caller may pass a temporary.
    def.shape = &shape;
    def.density = density_;  // the body's mass is explicit; density only shares it out
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = trigger_;
    def.filter = layerFilter(gameObject().layer());
    // The world queries in Physics cast this pointer back to find the collider that a fixture
    // belongs to.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixtures_.push_back(host_->CreateFixture(&def));
}

void Collider::destroyFixtures() {
    // This check also guards the dereference below: host_ may be null when there are no fixtures.
    if (fixtures_.empty()) return;
    // Comes first because destroying a fixture destroys its contacts too.
    wakeTouching(*host_);
    for (b2Fixture* f : fixtures_) host_->DestroyFixture(f);
    fixtures_.clear();
    // The RigidBody may have died or may no longer own this host, in which case it has nothing to
    // be told.
    if (RigidBody* body = attached_.get(); body && body->box2dBody() == host_) body->shapesChanged();
}

// Harmless to run twice, as on disable and then destroy: the second pass finds no fixtures and no
// own body. A RigidBody's b2Body is only forgotten here, not destroyed.
void Collider::release() {
    destroyFixtures();
    if (ownBody_) engine().physics().world().box2d.DestroyBody(ownBody_);
    ownBody_ = nullptr;
    host_ = nullptr;
    attached_ = nullptr;
}

// The fixture is only forgotten, since Box2D is already destroying it. With host_ null,
// onTransformWritten() does nothing until a rebuild finds a host.
void Collider::fixtureLost(b2Fixture* fixture) {
    std::erase(fixtures_, fixture);
    host_ = nullptr;
}

void Collider::onTransformWritten(bool scaleChanged) {
    if (!isActiveAndEnabled() || !host_) return;
    if (ownBody_) {
        Vec2 p = transform().position().xy();
        float angle = transform().rotation() * kDegToRad;
        // Box2D would take it and poison what touches the body; the body keeps its last pose.
        if (!isFinite(p) || !std::isfinite(angle)) return;
        ownBody_->SetTransform(b2Vec2(p.x, p.y), angle);
        // Moving the body carries its fixtures along, but scale is built into the shapes and needs
        // new ones.
        if (scaleChanged) rebuild();
        return;
    }
    RigidBody* body = attached_.get();
    if (!body) return;
    Affine2 placement = placementOn(body->transform());
    // An undefined pose keeps the shapes where they are, as the body keeps its own.
    if (!isFiniteMatrix(placement)) return;
    // When body and collider move together the relative placement stays put, and the fixtures and
    // their contacts survive. A child one unit to the right of its body keeps tx = 1 wherever the
    // body goes.
    if (scaleChanged || !samePlacement(placement, placement_)) rebuild();
}

void Collider::onLayerChanged() {
    if (host_) wakeTouching(*host_);
    // SetFilterData makes Box2D filter the existing contacts again, so the fixtures can stay.
    for (b2Fixture* f : fixtures_) f->SetFilterData(layerFilter(gameObject().layer()));
}

}  // namespace ka
