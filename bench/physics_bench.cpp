// Cost of one physics step for a fight-sized world: two rag dolls (14 bodies and 13 limited hinges
// each, one of them a control point swept around every step) on a ground, stepped once through
// raw Box2D and once through the engine (Engine + Scene + components). Prints both per-step
// costs, their ratio, and the heap allocations of a steady step.
// BM_PileSideBySide: N crates heaped in a walled pit, kept awake, through both in turn; the ratio
// per size shows what the engine's bookkeeping adds as bodies and contact pairs grow.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include "AllocationCounter.h"
#include "RawRagdollWorld.h"

#include <array>
#include <chrono>
#include <cstdio>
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

using namespace ka;
using namespace ka::bench;

// --- the engine ---

class Sweep : public Behaviour {
public:
    Vec2 home;
    void physicsStep() override {
        // The target is where the control should be at the end of this step, hence the added step;
        // RawWorld::step() likewise advances its clock before asking for the target.
        gameObject().getComponent<RigidBody>()->movePosition(sweepTarget(home, engine().time() + Engine::fixedDeltaTime()));
    }
};

// Builds the same figure as RawWorld::addFighter from the same tables. The layer takes the place
// of the negative collision group: BM_Engine stops each fighter's layer from colliding with
// itself.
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
        // Mass equals area, which is what density 1 gives the raw bodies: the chest weighs 0.3 *
        // 0.4 = 0.12 in both worlds.
        bodies[i]->setMass(p.size.y == 0 ? 3.14159f * p.size.x * p.size.x : p.size.x * p.size.y);
        if (p.control) {
            bodies[i]->setType(BodyType::Kinematic);
            o.addComponent<Sweep>().home = {x + p.centre.x, p.centre.y};
        }
    }
    for (const Hinge& h : kHinges) {
        RigidBody& a = *bodies[static_cast<size_t>(h.a)];
        // The hinge sits on the first body's object, so one object can carry several: the chest
        // gets four, for head, belly and both upper arms.
        auto& hinge = a.gameObject().addComponent<HingeJoint>();
        hinge.connectedBody = bodies[static_cast<size_t>(h.b)];
        // The anchor is wanted in the first body's own space. For chest and head that is (0, 1.6)
        // - (0, 1.4) = (0, 0.2), the middle of the chest's top edge.
        hinge.anchor = a.transform().inverseTransformPoint({x + h.at.x, h.at.y});
        hinge.setUseLimits(true);
        hinge.setLimits(h.lower, h.upper);
    }
}

void buildFight(Scene& s) {
    GameObject& ground = s.createObject("Ground");
    ground.transform().setPosition(Vec2{0, -0.5f});
    // Full width and height here, against the half extents 20 and 0.5 in RawWorld; the top again
    // lies at y = 0.
    ground.addComponent<BoxCollider>().setSize({40, 1});
    for (size_t f = 0; f < kFighterX.size(); ++f) buildFighter(s, kFighterX[f], static_cast<int>(f + 1));
}

// Written by the benchmarks and read by main() after they have all run. A time still at zero means
// that its benchmark was filtered out.
double gRawNanoseconds = 0, gEngineNanoseconds = 0, gEngineAllocations = 0, gRawAllocations = 0;

// Both worlds must be the same size and still moving, or the comparison means nothing.
void countWorld(benchmark::State& state, const b2World& world) {
    int awake = 0;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) awake += b->IsAwake() ? 1 : 0;
    // For the raw world this comes to 29 bodies, two fighters of 14 and the ground, with 26
    // joints.
    state.counters["bodies"] = world.GetBodyCount();
    state.counters["joints"] = world.GetJointCount();
    state.counters["awake"] = awake;
}

// Runs the warm-up untimed, then takes the clock and the allocation counter around the benchmark
// loop and divides both by the iterations. The library may call a benchmark several times while it
// looks for an iteration count, so the results of the last call are the ones that remain.
template <class StepFn>
void measure(benchmark::State& state, StepFn step, double& nanoseconds, double& allocations) {
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    // Read after the warm-up, so that buffers which grow during the first steps do not count
    // against a steady step.
    long before = allocationCount();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) step();
    auto elapsed = std::chrono::steady_clock::now() - start;
    auto steps = static_cast<double>(state.iterations());
    allocations = static_cast<double>(allocationCount() - before) / steps;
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
    // Declared before the engine, which is given a pointer to it, so that it is destroyed after
    // the engine.
    SceneRegistry scenes;
    scenes.add("Fight", 0, buildFight);
    EngineOptions options;
    options.scenes = &scenes;
    options.dataDir = std::filesystem::temp_directory_path() / "knockabout-physics-bench";
    Engine engine(options);
    LayerMatrix layers;
    // Only collisions within layer 1 and within layer 2 are switched off; the fighters can still
    // hit each other, as in the raw world.
    for (int layer : {1, 2}) layers.setCollides(layer, layer, false);
    engine.physics().setLayers(layers);
    engine.loadSceneNow("Fight");
    measure(state, [&] { engine.runSteps(1); }, gEngineNanoseconds, gEngineAllocations);
    countWorld(state, engine.physics().world().box2d);
}
BENCHMARK(BM_Engine);

// --- a pile of crates ---

constexpr float kPitHalfWidth = 6;
constexpr float kCrate = 0.5f;
constexpr int kPileColumns = 20;
constexpr int kPileSettleSteps = 150;
// Both piles are built alike, body for body and fixture for fixture, so that they stay the same
// pile: a difference in friction, damping or creation order soon makes two other heaps.
constexpr float kPileFriction = 0.4f;
constexpr float kPileAngularDrag = 0.05f;

// Fills rows of 20 from left to right, bottom row first. The spacing is 12 / 20 = 0.6, which
// leaves gaps of 0.1 between crates of 0.5. Crate 25 is column 5 of row 1, at x = -6 + 0.6 * 5.5 =
// -2.7 and y = 1.6. With 800 crates the top row starts at y = 24.4, still below the walls' top at
// 40.
Vec2 crateSpot(int i) {
    float spacing = 2 * kPitHalfWidth / kPileColumns;
    return {-kPitHalfWidth + spacing * (static_cast<float>(i % kPileColumns) + 0.5f), 1 + 0.6f * static_cast<float>(i / kPileColumns)};
}

struct PileWall {
    Vec2 centre, size;
};
// Floor, left wall, right wall. The floor's top is at y = 0 and the inner wall faces are at x = -6
// and 6; the floor is 2 wider than the pit so that it runs under both walls.
constexpr std::array<PileWall, 3> kPileWalls{{{{0, -0.5f}, {2 * kPitHalfWidth + 2, 1}},
                                              {{-kPitHalfWidth - 0.5f, 20}, {1, 40}},
                                              {{kPitHalfWidth + 0.5f, 20}, {1, 40}}}};

struct PileResult {
    double rawNanoseconds = 0;
    double engineNanoseconds = 0;
    int contacts = 0;
    int rawContacts = 0;
    bool identical = false;
    long crates = 0;
};
std::array<PileResult, 3> gPile;  // 200, 400, 800 crates

// Each size passed to BM_PileSideBySide needs a slot of its own: 300 crates would share slot 1
// with 400 and overwrite its result. A further size means changing this and the length of gPile.
int pileIndex(int crates) { return crates <= 200 ? 0 : crates <= 400 ? 1 : 2; }

void addBox(b2Body& body, Vec2 size) {
    b2PolygonShape box;
    box.SetAsBox(size.x / 2, size.y / 2);
    b2FixtureDef def;
    def.shape = &box;
    def.density = 1;
    def.friction = kPileFriction;
    body.CreateFixture(&def);
}

// The pile as bare Box2D, built as the engine builds the scene below: the engine world's empty
// ground body first, then a static body for each wall, then each crate's body and its box.
struct RawPile {
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<b2Body*> crates;
    explicit RawPile(int count) {
        world.SetAllowSleeping(false);
        b2BodyDef fixed;
        world.CreateBody(&fixed);
        for (const PileWall& w : kPileWalls) {
            b2BodyDef def;
            def.position.Set(w.centre.x, w.centre.y);
            addBox(*world.CreateBody(&def), w.size);
        }
        for (int i = 0; i < count; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            Vec2 at = crateSpot(i);
            def.position.Set(at.x, at.y);
            def.angularDamping = kPileAngularDrag;
            crates.push_back(world.CreateBody(&def));
            addBox(*crates.back(), {kCrate, kCrate});
        }
    }
    void step() { world.Step(Engine::fixedDeltaTime(), Physics::kVelocityIterations, Physics::kPositionIterations); }
};

// The same pile as a scene of walls and crates with colliders and bodies.
struct EnginePile {
    static inline int crates = 0;
    SceneRegistry scenes;
    Engine engine;
    std::vector<const RigidBody*> bodies;
    static EngineOptions options(SceneRegistry& scenes, int count) {
        crates = count;
        scenes.add("Pile", 0, [](Scene& s) {
            for (const PileWall& w : kPileWalls) {
                GameObject& o = s.createObject("Wall");
                o.transform().setPosition(w.centre);
                auto& box = o.addComponent<BoxCollider>();
                box.setSize(w.size);
                box.setFriction(kPileFriction);
            }
            for (int i = 0; i < crates; ++i) {
                GameObject& o = s.createObject("Crate");
                o.transform().setPosition(crateSpot(i));
                auto& body = o.addComponent<RigidBody>();
                body.setMass(kCrate * kCrate);
                body.setAngularDrag(kPileAngularDrag);
                auto& box = o.addComponent<BoxCollider>();
                box.setSize({kCrate, kCrate});
                box.setFriction(kPileFriction);
            }
        });
        EngineOptions o;
        o.scenes = &scenes;
        o.dataDir = std::filesystem::temp_directory_path() / "knockabout-physics-bench";
        return o;
    }
    explicit EnginePile(int count) : engine(options(scenes, count)) {
        engine.loadSceneNow("Pile");
        engine.physics().world().box2d.SetAllowSleeping(false);
        for (const RigidBody* body : engine.scene().findAll<RigidBody>()) bodies.push_back(body);
    }
    void step() { engine.runSteps(1); }
};

// Every crate in the same place and turned alike, to the bit.
bool samePile(const RawPile& raw, const EnginePile& scene) {
    if (raw.crates.size() != scene.bodies.size()) return false;
    for (size_t i = 0; i < raw.crates.size(); ++i) {
        const b2Body* body = scene.bodies[i]->box2dBody();
        if (body->GetPosition().x != raw.crates[i]->GetPosition().x || body->GetPosition().y != raw.crates[i]->GetPosition().y ||
            body->GetAngle() != raw.crates[i]->GetAngle()) {
            return false;
        }
    }
    return true;
}

// Both piles side by side, a step of each in turn over the same steps, so that a busy machine
// slows both alike and the ratio holds steady from run to run.
void BM_PileSideBySide(benchmark::State& state) {
    int crates = static_cast<int>(state.range(0));
    RawPile raw(crates);
    EnginePile scene(crates);
    for (int i = 0; i < kPileSettleSteps; ++i) {
        raw.step();
        scene.step();
    }
    using Clock = std::chrono::steady_clock;
    Clock::duration rawTime{}, engineTime{};
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        raw.step();
        Clock::time_point between = Clock::now();
        scene.step();
        engineTime += Clock::now() - between;
        rawTime += between - start;
    }
    PileResult& result = gPile[static_cast<size_t>(pileIndex(crates))];
    auto steps = static_cast<double>(state.iterations());
    result.rawNanoseconds = std::chrono::duration<double, std::nano>(rawTime).count() / steps;
    result.engineNanoseconds = std::chrono::duration<double, std::nano>(engineTime).count() / steps;
    result.contacts = scene.engine.physics().world().box2d.GetContactCount();
    result.rawContacts = raw.world.GetContactCount();
    result.identical = samePile(raw, scene);
    result.crates = crates;
    state.counters["contacts"] = result.contacts;
    state.counters["ratio"] = result.engineNanoseconds / result.rawNanoseconds;
}
BENCHMARK(BM_PileSideBySide)->Arg(200)->Arg(400)->Arg(800)->Iterations(300)->Unit(benchmark::kMicrosecond);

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
    for (const PileResult& pile : gPile) {
        if (pile.rawNanoseconds <= 0 || pile.engineNanoseconds <= 0) continue;
        std::printf("pile of %ld crates: raw %.1f us, engine %.1f us (%d contacts, %.1f ns each; raw %d), %s, ratio %.2f\n",
                    pile.crates, pile.rawNanoseconds / 1000, pile.engineNanoseconds / 1000, pile.contacts,
                    pile.engineNanoseconds / pile.contacts, pile.rawContacts, pile.identical ? "same pile" : "different piles",
                    pile.engineNanoseconds / pile.rawNanoseconds);
    }
    return 0;
}
