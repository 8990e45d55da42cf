/*
 * Builds the recurring pieces of a physics scene: a floor, and boxes or balls with a mass. The
 * body builders return the RigidBody, from which a test reaches the object and its transform.
 */
#pragma once
#include <string>
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"

// Small builders for physics scenes in tests.
namespace ka::test {

// A static floor whose top face is at y = 0.
inline GameObject& floorAt(Scene& s, float width = 40) {
    GameObject& o = s.createObject("Floor");
    // The box is 1 high and centred on its object, so it spans y = -1 to 0.
    o.transform().setPosition(Vec2{0, -0.5f});
    o.addComponent<BoxCollider>().setSize({width, 1});
    return o;
}

// `size` is the full width and height, not half of it.
inline RigidBody& dynamicBox(Scene& s, const std::string& name, Vec2 at, Vec2 size = {1, 1}, float mass = 1) {
    GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>().setSize(size);
    auto& body = o.addComponent<RigidBody>();
    body.setMass(mass);
    return body;
}

// `radius` defaults to half a metre, which makes the ball as wide as the default box.
inline RigidBody& dynamicBall(Scene& s, const std::string& name, Vec2 at, float radius = 0.5f, float mass = 1) {
    GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<CircleCollider>().setRadius(radius);
    auto& body = o.addComponent<RigidBody>();
    body.setMass(mass);
    return body;
}

}  // namespace ka::test
