#include "platform/physics/WorldCallbacks.h"

#include <cmath>
#include "platform/GameObject.h"
#include "platform/physics/Box2dGlue.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorld.h"

namespace ka {
namespace {
Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

// A contact whose normal is nearer the horizontal than this is met from the side.
const float kSideNormalUp = std::sqrt(0.5f);

// The contact's normal, worked out as b2WorldManifold::Initialize does (to the bit), without the
// contact points that the side test has no use for. A contact that PreSolve sees has points.
b2Vec2 worldNormal(const b2Contact& contact) {
    const b2Manifold& manifold = *contact.GetManifold();
    const b2Transform& xfA = contact.GetFixtureA()->GetBody()->GetTransform();
    const b2Transform& xfB = contact.GetFixtureB()->GetBody()->GetTransform();
    switch (manifold.type) {
        case b2Manifold::e_circles: {
            b2Vec2 normal(1.0f, 0.0f);
            b2Vec2 pointA = b2Mul(xfA, manifold.localPoint);
            b2Vec2 pointB = b2Mul(xfB, manifold.points[0].localPoint);
            if (b2DistanceSquared(pointA, pointB) > b2_epsilon * b2_epsilon) {
                normal = pointB - pointA;
                normal.Normalize();
            }
            return normal;
        }
        case b2Manifold::e_faceA: return b2Mul(xfA.q, manifold.localNormal);
        case b2Manifold::e_faceB: return -b2Mul(xfB.q, manifold.localNormal);
    }
    return b2Vec2(1.0f, 0.0f);
}
}  // namespace

bool WorldCallbacks::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Each fixture carries its object's layer (layerFilter): two loads, not a walk to each object.
    return physics_.layers().collidesInRange(layerOf(*a), layerOf(*b));
}

void WorldCallbacks::BeginContact(b2Contact* contact) {
    Physics::World& world = physics_.world();
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    // A collider made of several shapes touches once, however many of its shapes are in contact.
    if (TouchingPair* pair = world.findPair(a, b)) {
        ++pair->touches;
        return;
    }
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    world.addPair({a, b, 1, trigger, true});

    ContactEvent event;
    event.kind = trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::Begin;
    event.a = a;
    event.b = b;
    b2Body* bodyA = contact->GetFixtureA()->GetBody();
    b2Body* bodyB = contact->GetFixtureB()->GetBody();
    // Sensor contacts have no manifold, so a trigger's velocity is measured midway between the
    // centres of mass; a solid contact replaces this with its first point.
    b2Vec2 at = 0.5f * (bodyA->GetWorldCenter() + bodyB->GetWorldCenter());
    if (!trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        event.pointCount = contact->GetManifold()->pointCount;
        for (int i = 0; i < event.pointCount; ++i) event.points[static_cast<size_t>(i)] = fromBox2d(manifold.points[i]);
        event.normal = fromBox2d(manifold.normal);
        if (event.pointCount > 0) at = manifold.points[0];
    }
    // Called before the solver acts on this contact: the velocities are still the approach.
    event.relativeVelocity = fromBox2d(bodyA->GetLinearVelocityFromWorldPoint(at) - bodyB->GetLinearVelocityFromWorldPoint(at));
    world.events.push_back(event);
}

void WorldCallbacks::EndContact(b2Contact* contact) {
    Physics::World& world = physics_.world();
    TouchingPair* pair = world.findPair(colliderOf(contact->GetFixtureA()), colliderOf(contact->GetFixtureB()));
    // Two shapes of one collider on the same floor count 1, 2, 1, 0: one Begin, then one End at
    // zero.
    if (!pair || --pair->touches > 0) return;
    ContactEvent event;
    event.kind = pair->trigger ? ContactEvent::Kind::TriggerExit : ContactEvent::Kind::End;
    event.a = pair->a;
    event.b = pair->b;
    // The event takes its colliders and kind from the pair first, because the pair is given up
    // here.
    world.removePair(*pair);
    world.events.push_back(event);
}

void WorldCallbacks::PreSolve(b2Contact* contact, const b2Manifold*) {
    const Collider* a = colliderOf(contact->GetFixtureA());
    const Collider* b = colliderOf(contact->GetFixtureB());
    if (!a || !b || (!a->hasSideFriction() && !b->hasSideFriction())) return;
    bool side = std::abs(worldNormal(*contact).y) < kSideNormalUp;
    contact->SetFriction(b2MixFriction(side ? a->sideFriction() : a->friction(), side ? b->sideFriction() : b->friction()));
}

// Box2D calls this only for joints that go because a body was destroyed, not for an explicit
// DestroyJoint.
void WorldCallbacks::SayGoodbye(b2Joint* joint) {
    if (auto* owner = reinterpret_cast<Joint*>(joint->GetUserData().pointer)) owner->jointLost();
}

void WorldCallbacks::SayGoodbye(b2Fixture* fixture) {
    if (Collider* owner = colliderOf(fixture)) owner->fixtureLost(fixture);
}

}  // namespace ka
