#include "platform/physics/Physics.h"

#include <cinttypes>
#include <cstring>
#include <cstdio>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Box2dGlue.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Effector.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace ka {
namespace {

// Room for a busy fight, so that steady steps never grow a queue.
constexpr size_t kReservedBodies = 512;
constexpr size_t kReservedEvents = 2048;
constexpr size_t kReservedPairs = 2048;

int hierarchyDepth(const RigidBody& body) {
    int depth = 0;
    for (const Transform* t = body.transform().parent(); t; t = t->parent()) ++depth;
    return depth;
}

// A stable insertion sort by hierarchy depth: creation order is kept among equals.
void sortParentsFirst(std::vector<RigidBody*>& bodies) {
    for (size_t i = 1; i < bodies.size(); ++i) {
        RigidBody* body = bodies[i];
        int depth = hierarchyDepth(*body);
        size_t j = i;
        for (; j > 0 && hierarchyDepth(*bodies[j - 1]) > depth; --j) bodies[j] = bodies[j - 1];
        bodies[j] = body;
    }
}

template <class Hook>
void notifyObject(GameObject& object, Hook& hook) {
    // Handlers may add components; walk by index.
    for (size_t i = 0; i < object.components().size(); ++i) {
        if (auto* behaviour = componentCast<Behaviour>(object.components()[i].get())) hook(*behaviour);
    }
}

// The collider's object hears it, and its body's object when that is another one.
template <class Hook>
void notify(Collider& collider, Hook hook) {
    GameObject& own = collider.gameObject();
    notifyObject(own, hook);
    if (RigidBody* body = collider.attachedBody(); body && &body->gameObject() != &own) notifyObject(body->gameObject(), hook);
}

Contact sideOf(Collider& self, Collider& other, const ContactEvent& event, float sign) {
    Contact c;
    c.collider = &self;
    c.otherCollider = &other;
    c.otherBody = other.attachedBody();
    c.otherObject = &other.gameObject();
    c.points = event.points;
    c.pointCount = event.pointCount;
    c.normal = event.normal * -sign;
    c.relativeVelocity = event.relativeVelocity * sign;
    return c;
}

void deliverSide(const ContactEvent& event, const Ref<Collider>& selfRef, const Ref<Collider>& otherRef, float sign) {
    Collider* self = selfRef.get();
    Collider* other = otherRef.get();
    if (!self || !other || !self->isActiveAndEnabled()) return;
    using Kind = ContactEvent::Kind;
    bool ending = event.kind == Kind::End || event.kind == Kind::TriggerExit;
    // Something that left the world earlier in this dispatch no longer starts or keeps a touch.
    if (!ending && !other->isActiveAndEnabled()) return;
    switch (event.kind) {
        case Kind::Begin: {
            Contact c = sideOf(*self, *other, event, sign);
            notify(*self, [&](Behaviour& b) { b.contactBegin(c); });
            break;
        }
        case Kind::End: {
            Contact c = sideOf(*self, *other, event, sign);
            notify(*self, [&](Behaviour& b) { b.contactEnd(c); });
            break;
        }
        case Kind::TriggerEnter: notify(*self, [&](Behaviour& b) { b.triggerEnter(*other); }); break;
        case Kind::TriggerStay: notify(*self, [&](Behaviour& b) { b.triggerStay(*other); }); break;
        case Kind::TriggerExit: notify(*self, [&](Behaviour& b) { b.triggerExit(*other); }); break;
    }
}

}  // namespace

Physics::World::World(Physics& physics) : box2d(b2Vec2(0, -9.81f)), callbacks(physics), pairIndex(2 * kReservedPairs) {
    box2d.SetContactFilter(&callbacks);
    box2d.SetContactListener(&callbacks);
    box2d.SetDestructionListener(&callbacks);
    b2BodyDef fixed;
    ground = box2d.CreateBody(&fixed);
    bodies.reserve(kReservedBodies);
    moved.reserve(kReservedBodies);
    effectors.reserve(kReservedBodies);
    waitingJoints.reserve(kReservedBodies);
    events.reserve(kReservedEvents);
    pairs.reserve(kReservedPairs);
}

Physics::World::~World() = default;

TouchingPair* Physics::World::findPair(const Collider* a, const Collider* b) {
    std::uint32_t index = pairIndex.find(a, b);
    return index == PairIndex::kNone ? nullptr : &pairs[index];
}

void Physics::World::addPair(const TouchingPair& pair) {
    pairIndex.set(pair.a, pair.b, static_cast<std::uint32_t>(pairs.size()));
    pairs.push_back(pair);
}

void Physics::World::removePair(TouchingPair& pair) {
    pairIndex.erase(pair.a, pair.b);
    TouchingPair& last = pairs.back();
    if (&pair != &last) {
        pair = last;
        pairIndex.set(pair.a, pair.b, static_cast<std::uint32_t>(&pair - pairs.data()));
    }
    pairs.pop_back();
}

void Physics::World::retryWaitingJoints() {
    // A joint that connects leaves the list.
    for (size_t i = 0; i < waitingJoints.size();) {
        if (!waitingJoints[i]->tryCreate()) ++i;
    }
}

Physics::Physics(Engine&) : world_(std::make_unique<World>(*this)) {}
Physics::~Physics() = default;

void Physics::applyMoves() {
    std::vector<RigidBody*>& moved = world_->moved;
    size_t kept = 0;
    for (RigidBody* body : moved) {
        if (body->beginMove(Engine::fixedDeltaTime())) moved[kept++] = body;
    }
    moved.resize(kept);
}

size_t Physics::bodyCount() const { return static_cast<size_t>(world_->box2d.GetBodyCount()); }

std::uint64_t Physics::worldHash() const {
    // FNV-1a over each value's bits, byte by byte from the lowest, so that the hash is the same on
    // every byte order.
    constexpr std::uint64_t kOffset = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = kOffset;
    auto mix = [&hash](float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ ((bits >> shift) & 0xFFu)) * kPrime;
    };
    for (const b2Body* body = world_->box2d.GetBodyList(); body; body = body->GetNext()) {
        mix(body->GetPosition().x);
        mix(body->GetPosition().y);
        mix(body->GetAngle());
        mix(body->GetLinearVelocity().x);
        mix(body->GetLinearVelocity().y);
        mix(body->GetAngularVelocity());
    }
    return hash;
}

std::string Physics::hashText(std::uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

void Physics::step(float dt) {
    world_->box2d.Step(dt, kVelocityIterations, kPositionIterations);
    for (RigidBody* body : world_->moved) body->endMove();
    world_->moved.clear();
}

void Physics::syncTransforms() {
    // Parents before children: a child's pose is written relative to its parent's new one. The
    // order only changes when bodies come or objects change parents: then checked, and sorted if need be.
    std::vector<RigidBody*>& bodies = world_->bodies;
    if (world_->bodiesOrderedAt != GameObject::structureVersion()) {
        int previousDepth = 0;
        for (RigidBody* body : bodies) {
            int depth = hierarchyDepth(*body);
            if (depth < previousDepth) {
                sortParentsFirst(bodies);
                break;
            }
            previousDepth = depth;
        }
        world_->bodiesOrderedAt = GameObject::structureVersion();
    }
    // A parent's frame holds for the rest of the pass once its children's turn has come: the
    // bodies that can move it (its own, its ancestors') stand higher, so they were written first.
    Transform::ParentFrame frame;
    bool framed = false;
    for (RigidBody* body : bodies) {
        const b2Body* b = body->box2dBody();
        if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        Transform& t = body->transform();
        // A sleeping body has not moved; one under a parent is still written, as the parent may have.
        if (!b->IsAwake() && !t.parent()) continue;
        if (!framed || frame.parent != t.parent()) {
            frame = t.parentFrame();
            framed = true;
        }
        t.writePoseFromBody(fromBox2d(b->GetPosition()), b->GetAngle() * kRadToDeg, frame);
    }
}

void Physics::applyEffectors() {
    for (Effector* effector : world_->effectors) effector->apply(++world_->effectorPass);
}

void Physics::dispatchEvents() {
    std::vector<ContactEvent>& events = world_->events;
    // Triggers that overlapped before this step and still do stay, after this step's changes.
    for (TouchingPair& pair : world_->pairs) {
        if (pair.trigger && !pair.began) {
            ContactEvent stay;
            stay.kind = ContactEvent::Kind::TriggerStay;
            stay.a = pair.a;
            stay.b = pair.b;
            events.push_back(stay);
        }
        pair.began = false;
    }
    // Handlers may end touches (a collider disabled, a body destroyed): those events join the queue.
    for (size_t i = 0; i < events.size(); ++i) {
        ContactEvent event = events[i];
        deliverSide(event, event.a, event.b, 1.0f);
        deliverSide(event, event.b, event.a, -1.0f);
    }
    events.clear();
}

Vec2 Physics::gravity() const { return fromBox2d(world_->box2d.GetGravity()); }
void Physics::setGravity(Vec2 g) { world_->box2d.SetGravity(toBox2d(g)); }

void Physics::setLayers(const LayerMatrix& layers) {
    layers_ = layers;
    for (b2Body* b = world_->box2d.GetBodyList(); b; b = b->GetNext()) {
        b->SetAwake(true);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    }
}

Collider* Physics::overlapPoint(Vec2 point, unsigned layerMask) const {
    struct TopMost final : b2QueryCallback {
        b2Vec2 point;
        unsigned mask = 0;
        Collider* best = nullptr;
        float bestDepth = 0;
        bool ReportFixture(b2Fixture* fixture) override {
            auto* c = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
            if (!c || !((mask >> c->gameObject().layer()) & 1u) || !fixture->TestPoint(point)) return true;
            float depth = c->transform().position().z;
            if (!best || depth < bestDepth) {
                best = c;
                bestDepth = depth;
            }
            return true;
        }
    } query;
    query.point = toBox2d(point);
    query.mask = layerMask;
    b2AABB box;
    box.lowerBound = query.point - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = query.point + b2Vec2(b2_epsilon, b2_epsilon);
    world_->box2d.QueryAABB(&query, box);
    return query.best;
}

Physics::RayHit Physics::raycast(Vec2 from, Vec2 to, unsigned layerMask) const {
    struct Nearest final : b2RayCastCallback {
        unsigned mask = 0;
        RayHit hit;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float fraction) override {
            auto* c = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
            if (!c || fixture->IsSensor() || !((mask >> c->gameObject().layer()) & 1u)) return -1;
            hit = {c, fromBox2d(point), fraction};
            return fraction;
        }
    } query;
    query.mask = layerMask;
    if ((to - from).length() > b2_epsilon) world_->box2d.RayCast(&query, toBox2d(from), toBox2d(to));
    return query.hit;
}

}  // namespace ka
