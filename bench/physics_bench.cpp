// Cost of one physics step for a fight-sized world: two rag dolls (14 bodies and 13 limited hinges
// each, one of them a control point swept around every step) on a ground, stepped once through
// raw Box2D and once through the engine (Engine + Scene + components). Prints both per-step
// costs, their ratio, and the heap allocations of a steady step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include "RawRagdollWorld.h"

#include <array>
#include <atomic>
#include <chrono>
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
using namespace ka::bench;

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
