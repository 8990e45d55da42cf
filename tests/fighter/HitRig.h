#pragma once
#include <initializer_list>
#include <string>
#include "Harness.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"

namespace ka::test {

// A floating box body of mass 1 with a tag and a layer: a fighter part or a weapon body.
inline RigidBody& floatingPart(Scene& s, const std::string& name, const std::string& tag, int layer, Vec2 at,
                               Transform* parent = nullptr) {
    GameObject& o = s.createObject(name, parent);
    o.tag = tag;
    o.setLayer(layer);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>().setSize({0.4f, 0.4f});
    auto& body = o.addComponent<RigidBody>();
    body.setGravityScale(0);
    return body;
}

// What the engine hands a behaviour when its body begins touching `other` at these points.
inline Contact touching(RigidBody& other, std::initializer_list<Vec2> points, Vec2 relativeVelocity = {}) {
    Contact c;
    c.otherBody = &other;
    c.otherObject = &other.gameObject();
    for (Vec2 p : points) c.points[static_cast<size_t>(c.pointCount++)] = p;
    c.relativeVelocity = relativeVelocity;
    return c;
}

}  // namespace ka::test
