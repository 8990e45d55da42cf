/*
 * While enabled, an effector is listed in the physics world. apply walks the touching pairs, finds
 * those where one of this object's triggers is involved, and adds forceOn's result to the other
 * side's dynamic body.
 */
#include "platform/physics/Effector.h"

#include <algorithm>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace ka {

void Effector::onEnable() { engine().physics().world().effectors.push_back(this); }

void Effector::onDisable() { std::erase(engine().physics().world().effectors, this); }

void Effector::apply(unsigned pass) {
    const GameObject& self = gameObject();
    for (const TouchingPair& pair : engine().physics().world().pairs) {
        if (!pair.trigger) continue;
        Collider* other = nullptr;
        if (&pair.a->gameObject() == &self && pair.a->isTrigger()) other = pair.b;
        else if (&pair.b->gameObject() == &self && pair.b->isTrigger()) other = pair.a;
        // The mask has one bit per layer: for layer 3, a mask of 8 shifts down to 1 and passes.
        if (!other || !((colliderMask >> other->gameObject().layer()) & 1u)) continue;
        RigidBody* body = other->attachedBody();
        // Marking comes last, so bodies ruled out earlier are not marked. A body overlapping with
        // several colliders is pushed once per pass.
        if (!body || body->type() != BodyType::Dynamic || !body->markEffectorPass(pass)) continue;
        body->addForce(forceOn(body->worldCenterOfMass()));
    }
}

}  // namespace ka
