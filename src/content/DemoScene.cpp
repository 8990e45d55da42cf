/*
 * Fills a scene with a ground slab, a hanging chain, a stack of crates and a ball that drops onto
 * the stack. Each builder creates its own objects and needs nothing from the others; they are tied
 * together only by the constants, such as kGroundTop, on which the crates rest.
 */
#include "content/DemoScene.h"

#include <string>
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"

namespace ka {
namespace {

constexpr Vec2 kGroundSize{24, 1};
constexpr float kGroundTop = -3;

constexpr Vec2 kChainTop{-5, 4};
constexpr Vec2 kLinkSize{0.2f, 0.6f};
constexpr int kLinks = 6;
constexpr float kLinkMass = 0.3f;
constexpr float kLinkSwing = 60;  // degrees either way at each hinge
constexpr float kChainStartAngle = 50;  // the chain starts out to the side, so it swings

constexpr Vec2 kStackBase{2, kGroundTop};
constexpr Vec2 kCrateSize{0.8f, 0.8f};
constexpr int kCrates = 5;
constexpr float kCrateMass = 2;

constexpr Vec2 kBallStart{2.3f, 6};
constexpr float kBallRadius = 0.35f;
constexpr float kBallMass = 4;
constexpr float kBallBounciness = 0.4f;

// Gives the object a mass but no shape; the caller adds the collider.
GameObject& body(Scene& s, const std::string& name, Vec2 at, float mass) {
    GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    o.addComponent<RigidBody>().setMass(mass);
    return o;
}

void buildGround(Scene& s) {
    GameObject& ground = s.createObject("Ground");
    // The position is the slab's centre: -3 - 0.5 = -3.5 puts its upper face at -3.
    ground.transform().setPosition(Vec2{0, kGroundTop - kGroundSize.y / 2});
    ground.addComponent<BoxCollider>().setSize(kGroundSize);
}

// Links hung from a fixed pin, each on a limited hinge below the one before.
void buildChain(Scene& s) {
    GameObject& pin = s.createObject("ChainPin");
    pin.transform().setPosition(kChainTop);
    RigidBody* above = &pin.addComponent<RigidBody>();
    above->setType(BodyType::Static);
    // The step from one hinge to the next, one link length (0.6) along the tilted chain.
    Vec2 down = rotate({0, -kLinkSize.y}, kChainStartAngle);
    Vec2 joint = kChainTop;
    for (int i = 0; i < kLinks; ++i) {
        GameObject& link = body(s, "ChainLink" + std::to_string(i), joint + down * 0.5f, kLinkMass);
        link.transform().setRotation(kChainStartAngle);
        link.addComponent<BoxCollider>().setSize(kLinkSize);
        // The hinge sits on the upper body and connects to the link below, so its anchor is the
        // joint's place in the upper body's own space.
        auto& hinge = above->gameObject().addComponent<HingeJoint>();
        hinge.connectedBody = link.getComponent<RigidBody>();
        hinge.anchor = above->transform().inverseTransformPoint(joint);
        // The first hinge, at the pin, turns freely; only those between links are limited.
        hinge.setUseLimits(i > 0);
        hinge.setLimits(-kLinkSwing, kLinkSwing);
        above = link.getComponent<RigidBody>();
        joint += down;
    }
}

void buildStack(Scene& s) {
    for (int i = 0; i < kCrates; ++i) {
        // Half a crate is added to reach the centre: crate 0 is at y = -2.6, crate 1 at -1.8, and
        // they touch without overlapping.
        Vec2 at = kStackBase + Vec2{0, kCrateSize.y * (static_cast<float>(i) + 0.5f)};
        body(s, "Crate" + std::to_string(i), at, kCrateMass).addComponent<BoxCollider>().setSize(kCrateSize);
    }
}

// Starts at x = 2.3, 0.3 to the right of the stack's middle, so it strikes the top crate off
// centre.
void buildBall(Scene& s) {
    auto& circle = body(s, "Ball", kBallStart, kBallMass).addComponent<CircleCollider>();
    circle.setRadius(kBallRadius);
    circle.setBounciness(kBallBounciness);
}

}  // namespace

void buildDemoScene(Scene& scene) {
    buildGround(scene);
    buildChain(scene);
    buildStack(scene);
    buildBall(scene);
}

}  // namespace ka
