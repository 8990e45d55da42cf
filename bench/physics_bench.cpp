// Cost of one physics step for a fight-sized world: two rag dolls (14 bodies and 13 limited hinges
// each, one of them a control point swept around every step) on a ground, stepped once through
// raw Box2D and once through the engine (Engine + Scene + components). Prints both per-step
// costs, their ratio, and the heap allocations of a steady step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>
#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace {
std::atomic<long> gAllocations{0};
}

// Counting replacements of the global allocator; GCC takes the malloc inside for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace ka;

struct Part {
    const char* name;
    Vec2 centre;  // relative to the fighter's feet
    Vec2 size;    // width and height; a circle when height is zero (width is then the radius)
    bool control = false;
};

// Indices into kParts.
enum : int { Head, Chest, Belly, UpperArmL, LowerArmL, UpperArmR, LowerArmR, UpperLegL, LowerLegL, FootL, UpperLegR, LowerLegR, FootR, Control };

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

Vec2 sweepTarget(Vec2 home, double time) {
    float t = static_cast<float>(time) * kSweepRate;
    return home + Vec2{std::cos(t) - 1, std::sin(t)} * kSweepRadius;
}

// --- raw Box2D ---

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
            controls[i]->SetLinearVelocity(b2Vec2((target.x - at.x) / dt, (target.y - at.y) / dt));
        }
        world.Step(dt, Physics::kVelocityIterations, Physics::kPositionIterations);
        for (b2Body* c : controls) c->SetLinearVelocity(b2Vec2(0, 0));
    }
};

// --- the engine ---

class Sweep : public Behaviour {
public:
    Vec2 home;
    void physicsStep() override {
        gameObject().getComponent<RigidBody>()->movePosition(sweepTarget(home, engine().time() + Engine::fixedDeltaTime()));
    }
};

void buildFighter(Scene& s, float x, int layer) {
    std::array<RigidBody*, kParts.size()> bodies{};
    for (size_t i = 0; i < kParts.size(); ++i) {
        const Part& p = kParts[i];
        GameObject& o = s.createObject(p.name);
        o.setLayer(layer);
        o.transform().setPosition(Vec2{x + p.centre.x, p.centre.y});
        if (p.size.y == 0) o.addComponent<CircleCollider>().setRadius(p.size.x);
        else o.addComponent<BoxCollider>().setSize(p.size);
        bodies[i] = &o.addComponent<RigidBody>();
        bodies[i]->setMass(p.size.y == 0 ? 3.14159f * p.size.x * p.size.x : p.size.x * p.size.y);
        if (p.control) {
            bodies[i]->setType(BodyType::Kinematic);
            o.addComponent<Sweep>().home = {x + p.centre.x, p.centre.y};
        }
    }
    for (const Hinge& h : kHinges) {
        RigidBody& a = *bodies[static_cast<size_t>(h.a)];
        auto& hinge = a.gameObject().addComponent<HingeJoint>();
        hinge.connectedBody = bodies[static_cast<size_t>(h.b)];
        hinge.anchor = a.transform().inverseTransformPoint({x + h.at.x, h.at.y});
        hinge.setUseLimits(true);
        hinge.setLimits(h.lower, h.upper);
    }
}

void buildFight(Scene& s) {
    GameObject& ground = s.createObject("Ground");
    ground.transform().setPosition(Vec2{0, -0.5f});
    ground.addComponent<BoxCollider>().setSize({40, 1});
    for (size_t f = 0; f < kFighterX.size(); ++f) buildFighter(s, kFighterX[f], static_cast<int>(f + 1));
}

double gRawNanoseconds = 0, gEngineNanoseconds = 0, gEngineAllocations = 0, gRawAllocations = 0;

// Both worlds must be the same size and still moving, or the comparison means nothing.
void countWorld(benchmark::State& state, const b2World& world) {
    int awake = 0;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) awake += b->IsAwake() ? 1 : 0;
    state.counters["bodies"] = world.GetBodyCount();
    state.counters["joints"] = world.GetJointCount();
    state.counters["awake"] = awake;
}

template <class StepFn>
void measure(benchmark::State& state, StepFn step, double& nanoseconds, double& allocations) {
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    long before = gAllocations.load();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) step();
    auto elapsed = std::chrono::steady_clock::now() - start;
    auto steps = static_cast<double>(state.iterations());
    allocations = static_cast<double>(gAllocations.load() - before) / steps;
    nanoseconds = std::chrono::duration<double, std::nano>(elapsed).count() / steps;
    state.counters["allocations_per_step"] = allocations;
}

void BM_RawBox2d(benchmark::State& state) {
    RawWorld raw;
    measure(state, [&] { raw.step(); }, gRawNanoseconds, gRawAllocations);
    countWorld(state, raw.world);
}
BENCHMARK(BM_RawBox2d);

void BM_Engine(benchmark::State& state) {
    SceneRegistry scenes;
    scenes.add("Fight", 0, buildFight);
    EngineOptions options;
    options.scenes = &scenes;
    options.dataDir = std::filesystem::temp_directory_path() / "knockabout-physics-bench";
    Engine engine(options);
    LayerMatrix layers;
    for (int layer : {1, 2}) layers.setCollides(layer, layer, false);
    engine.physics().setLayers(layers);
    engine.loadSceneNow("Fight");
    measure(state, [&] { engine.runSteps(1); }, gEngineNanoseconds, gEngineAllocations);
    countWorld(state, engine.physics().world().box2d);
}
BENCHMARK(BM_Engine);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gRawNanoseconds > 0 && gEngineNanoseconds > 0) {
        std::printf("raw Box2D step: %.1f us, engine step: %.1f us, ratio %.2f\n", gRawNanoseconds / 1000,
                    gEngineNanoseconds / 1000, gEngineNanoseconds / gRawNanoseconds);
        std::printf("heap allocations per steady step: raw %.3f, engine %.3f\n", gRawAllocations, gEngineAllocations);
    }
    return 0;
}
