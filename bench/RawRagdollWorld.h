/*
 * Describes a standing fighter in two constant tables and simulates two such fighters in plain
 * Box2D. RawWorld turns the table rows into bodies and joints when it is constructed; its step()
 * then drags the control bodies round a circle while the solver moves the rest. Table positions
 * are measured from the feet, so adding a fighter's x places the whole figure with its feet at y =
 * 0, the top of the ground. Hinges refer to parts by index, so the two tables have to change
 * together.
 */
#pragma once
// The raw Box2D baseline of the benchmarks: two rag dolls (14 bodies and 13 limited hinges each,
// one of them a control point swept around every step) on a ground, built and stepped through
// Box2D alone. The part and hinge tables are shared with the benchmarks that build the same
// fighters through the engine.
#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <vector>
#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/physics/Physics.h"

namespace ka::bench {

struct Part {
    const char* name;
    Vec2 centre;  // relative to the fighter's feet
    Vec2 size;    // width and height; a circle when height is zero (width is then the radius)
    bool control = false;
};

// Indices into kParts.
enum : int { Head, Chest, Belly, UpperArmL, LowerArmL, UpperArmR, LowerArmR, UpperLegL, LowerLegL, FootL, UpperLegR, LowerLegR, FootR, Control };

// The rows must stay in the order of the enumerators above, because kHinges picks its bodies by
// those indices.
constexpr std::array<Part, 14> kParts{{
    {"Head", {0, 1.75f}, {0.15f, 0}},
    {"Chest", {0, 1.4f}, {0.3f, 0.4f}},
    {"Belly", {0, 1.05f}, {0.28f, 0.3f}},
    {"UpperArmL", {-0.25f, 1.35f}, {0.1f, 0.35f}},
    {"LowerArmL", {-0.25f, 1.0f}, {0.09f, 0.32f}},
    {"UpperArmR", {0.25f, 1.35f}, {0.1f, 0.35f}},
    {"LowerArmR", {0.25f, 1.0f}, {0.09f, 0.32f}},
    {"UpperLegL", {-0.1f, 0.7f}, {0.12f, 0.4f}},
    {"LowerLegL", {-0.1f, 0.3f}, {0.11f, 0.4f}},
    {"FootL", {-0.05f, 0.05f}, {0.2f, 0.08f}},
    {"UpperLegR", {0.1f, 0.7f}, {0.12f, 0.4f}},
    {"LowerLegR", {0.1f, 0.3f}, {0.11f, 0.4f}},
    {"FootR", {0.15f, 0.05f}, {0.2f, 0.08f}},
    {"Control", {0.25f, 0.84f}, {0.05f, 0}, true},
}};

struct Hinge {
    int a, b;
    Vec2 at;  // relative to the fighter's feet
    float lower, upper;
};

// The limits are degrees of b's angle relative to a, zero in the standing pose. The last row ties
// the control to the lower end of the right forearm, which is centred at 1.0 and 0.32 high and so
// ends at 1.0 - 0.16 = 0.84.
constexpr std::array<Hinge, 13> kHinges{{
    {Chest, Head, {0, 1.6f}, -40, 40},
    {Chest, Belly, {0, 1.2f}, -30, 30},
    {Chest, UpperArmL, {-0.25f, 1.52f}, -170, 170},
    {UpperArmL, LowerArmL, {-0.25f, 1.17f}, -150, 0},
    {Chest, UpperArmR, {0.25f, 1.52f}, -170, 170},
    {UpperArmR, LowerArmR, {0.25f, 1.17f}, -150, 0},
    {Belly, UpperLegL, {-0.1f, 0.9f}, -100, 30},
    {UpperLegL, LowerLegL, {-0.1f, 0.5f}, 0, 150},
    {LowerLegL, FootL, {-0.1f, 0.1f}, -30, 30},
    {Belly, UpperLegR, {0.1f, 0.9f}, -100, 30},
    {UpperLegR, LowerLegR, {0.1f, 0.5f}, 0, 150},
    {LowerLegR, FootR, {0.1f, 0.1f}, -30, 30},
    {Control, LowerArmR, {0.25f, 0.84f}, -90, 90},
}};

constexpr std::array<float, 2> kFighterX{-1.5f, 1.5f};
constexpr int kWarmUpSteps = 100;
constexpr float kSweepRadius = 0.4f;
constexpr float kSweepRate = 3;  // radians per second

// The circle's centre lies one radius to the left of home, so at time 0 the target is home itself
// and the control starts without a jump. Half a turn later the target is 0.8 to the left of home.
Vec2 sweepTarget(Vec2 home, double time) {
    float t = static_cast<float>(time) * kSweepRate;
    return home + Vec2{std::cos(t) - 1, std::sin(t)} * kSweepRadius;
}

struct RawWorld {
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<b2Body*> controls;
    std::vector<Vec2> homes;
    double time = 0;

    RawWorld() {
        b2BodyDef groundDef;
        groundDef.position.Set(0, -0.5f);
        b2PolygonShape groundShape;
        groundShape.SetAsBox(20, 0.5f);
        world.CreateBody(&groundDef)->CreateFixture(&groundShape, 0);
        // The fighters get groups -1 and -2. Box2D never collides fixtures that share a negative
        // group, so a fighter's own parts pass through each other, while the two fighters still
        // hit one another under the default filter.
        for (size_t f = 0; f < kFighterX.size(); ++f) addFighter(kFighterX[f], -static_cast<int16>(f + 1));
    }

    void addFighter(float x, int16 group) {
        std::array<b2Body*, kParts.size()> bodies{};
        for (size_t i = 0; i < kParts.size(); ++i) {
            const Part& p = kParts[i];
            b2BodyDef def;
            def.type = p.control ? b2_kinematicBody : b2_dynamicBody;
            def.position.Set(x + p.centre.x, p.centre.y);
            def.angularDamping = 0.05f;
            bodies[i] = world.CreateBody(&def);
            b2FixtureDef fixture;
            fixture.density = 1;
            fixture.friction = 0.4f;
            fixture.filter.groupIndex = group;
            b2PolygonShape box;
            b2CircleShape circle;
            if (p.size.y == 0) {
                circle.m_radius = p.size.x;
                fixture.shape = &circle;
            } else {
                box.SetAsBox(p.size.x / 2, p.size.y / 2);
                fixture.shape = &box;
            }
            bodies[i]->CreateFixture(&fixture);
            if (p.control) {
                controls.push_back(bodies[i]);
                homes.push_back({x + p.centre.x, p.centre.y});
            }
        }
        for (const Hinge& h : kHinges) {
            b2RevoluteJointDef def;
            // Initialize derives the local anchors and the reference angle from the bodies'
            // present poses, so all bodies must already stand in place.
            def.Initialize(bodies[static_cast<size_t>(h.a)], bodies[static_cast<size_t>(h.b)], b2Vec2(x + h.at.x, h.at.y));
            def.enableLimit = true;
            def.lowerAngle = h.lower * kDegToRad;
            def.upperAngle = h.upper * kDegToRad;
            world.CreateJoint(&def);
        }
    }

    void step() {
        constexpr float dt = Engine::fixedDeltaTime();
        time += dt;
        for (size_t i = 0; i < controls.size(); ++i) {
            Vec2 target = sweepTarget(homes[i], time);
            b2Vec2 at = controls[i]->GetPosition();
            // This velocity carries the body exactly onto the target in one step. Starting from
            // the actual position each time keeps rounding errors from adding up.
            controls[i]->SetLinearVelocity(b2Vec2((target.x - at.x) / dt, (target.y - at.y) / dt));
        }
        world.Step(dt, Physics::kVelocityIterations, Physics::kPositionIterations);
        for (b2Body* c : controls) c->SetLinearVelocity(b2Vec2(0, 0));
    }
};

}  // namespace ka::bench
