// Cost of drawing one 1280x720 frame on the offscreen software surface, for a scene like a fight:
// gradient sky, ~30 outlined sprites, a few lines, labels and a particle emitter; the game's own
// fight frame; and, through a painter that keeps nothing, the game's drawing code and its walk
// through the draw order alone.
//   render_bench [--frame_png=FILE] [benchmark flags]   FILE receives one rendered frame.
//   render_bench --window_frames=N   the same scene in a window for N frames; prints frame times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "platform/Engine.h"
#include "content/GameScenes.h"
#include "platform/GameFieldRegistry.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameStats.h"
#include "platform/render/Line.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/render/Particles.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/render/WindowFrontEnd.h"
#include "platform/ui/UiImage.h"
#include "state/GameManagerFields.h"

namespace {

using namespace ka;

constexpr Color kSkyLow{0.98f, 0.78f, 0.55f};
constexpr Color kSkyHigh{0.35f, 0.55f, 0.85f};
constexpr Color kGround{0.36f, 0.62f, 0.32f};
constexpr Color kRim{0.12f, 0.14f, 0.18f};
constexpr Color kSkin{0.96f, 0.80f, 0.66f};
constexpr Color kMetal{0.78f, 0.82f, 0.88f};
constexpr Color kWood{0.60f, 0.40f, 0.22f};

// Sets position and rotation before the caller adds a component, so the component finds its object
// already in place. The scene builder creates all of its objects through here.
GameObject& place(Scene& s, const char* name, Vec3 at, float degrees = 0) {
    GameObject& o = s.createObject(name);
    o.transform().setPosition(at);
    o.transform().setRotation(degrees);
    return o;
}

// The shape and its rim are shared pointers, so many parts can draw the same pair. The rim is a
// sprite of its own, made by the caller with grown().
void addOutlined(Scene& s, const SpritePtr& sprite, const SpritePtr& outline, Vec3 at, float degrees, int order) {
    auto& r = place(s, "Part", at, degrees).addComponent<SpriteRenderer>();
    r.sprite = sprite;
    r.outline = outline;
    r.sortingOrder = order;
}

// The ground, and for each fighter a head, fourteen limbs and a sword, come to 33 outlined
// sprites. Changing these counts shifts the timings, so results from before and after can no
// longer be compared.
void buildFight(Scene& s) {
    auto& eye = place(s, "Main Camera", {0, 2, -10}).addComponent<Camera>();
    eye.size = 6;

    // The sky is one thick vertical line whose two end colours make the gradient. It runs from y
    // -4 to y 8, which is the camera's y of 2 minus and plus its size of 6, so these points have
    // to follow any change to the camera. Layer -1 puts it apart from the other drawables, which
    // keep their default layer.
    auto& sky = place(s, "Sky", {0, 0, 50}).addComponent<Line>();
    sky.points = {{0, -4}, {0, 8}};
    sky.startWidth = sky.endWidth = 40;
    sky.startColor = kSkyLow;
    sky.endColor = kSkyHigh;
    sky.sortingLayer = -1;

    // Each rim is grown from the finished shape, so a change to the shape carries over to its
    // outline.
    auto ground = std::make_shared<const Sprite>(Sprite().roundedBox({18, 2}, 0.4f, kGround));
    auto groundRim = std::make_shared<const Sprite>(ground->grown(0.12f, kRim));
    addOutlined(s, ground, groundRim, {0, -3, 5}, 0, 0);

    // This one limb and its rim serve all 28 torso, arm and leg parts of both fighters.
    auto limb = std::make_shared<const Sprite>(Sprite().capsule({0, -0.45f}, {0, 0.45f}, 0.16f, kSkin));
    auto limbRim = std::make_shared<const Sprite>(limb->grown(0.06f, kRim));
    auto head = std::make_shared<const Sprite>(Sprite().circle(0.42f, kSkin));
    auto headRim = std::make_shared<const Sprite>(head->grown(0.06f, kRim));
    // The origin lies at the guard, with the blade reaching up to y 1.5 and the grip down to y
    // -0.3, so rotating the part swings the sword about the hand.
    auto sword = std::make_shared<const Sprite>(Sprite()
                                                    .polygon({{-0.08f, 0}, {0.08f, 0}, {0.08f, 1.3f}, {0, 1.5f}, {-0.08f, 1.3f}}, kMetal)
                                                    .roundedBox({0.5f, 0.1f}, 0.04f, kWood)
                                                    .capsule({0, -0.3f}, {0, 0}, 0.05f, kWood));
    auto swordRim = std::make_shared<const Sprite>(sword->grown(0.05f, kRim));

    // The second pass mirrors the first: x goes from -3 to 3 and the lean from -8 to 8 degrees.
    for (int side = 0; side < 2; ++side) {
        float x = side == 0 ? -3.0f : 3.0f;
        float lean = side == 0 ? -8.0f : 8.0f;
        addOutlined(s, head, headRim, {x, 1.6f, 0}, 0, 0);
        addOutlined(s, limb, limbRim, {x, 0.6f, 0.1f}, lean, 0);            // torso
        addOutlined(s, limb, limbRim, {x, -0.2f, 0.1f}, lean * 0.5f, 0);
        for (int i = 0; i < 4; ++i) {
            // For i from 0 to 3 this gives -37.5, -12.5, 12.5 and 37.5 degrees, so the limbs
            // spread evenly to both sides of upright and overlap a good deal.
            float fan = (static_cast<float>(i) - 1.5f) * 25.0f;
            addOutlined(s, limb, limbRim, {x + 0.3f * static_cast<float>(i - 2), 0.7f, 0.2f}, fan, 0);  // arms
            addOutlined(s, limb, limbRim, {x + 0.2f * static_cast<float>(i - 2), -1.4f, 0.2f}, fan * 0.5f, 0);  // legs
            addOutlined(s, limb, limbRim, {x + 0.25f * static_cast<float>(i - 2), -1.8f, 0.3f}, -fan, 0);
        }
        // The sword is set one unit towards the middle, at x -2 or 2, and turned by 24 or -24
        // degrees. Sorting order 1 sets it apart from the body parts, which all have 0.
        addOutlined(s, sword, swordRim, {x + (side == 0 ? 1.0f : -1.0f), 1.0f, -0.2f}, -lean * 3, 1);
    }

    for (int i = 0; i < 3; ++i) {
        auto& rope = place(s, "Rope", {0, 0, 1}).addComponent<Line>();
        // The ropes hang at x -6, 0 and 6.
        float x = -6.0f + 6.0f * static_cast<float>(i);
        rope.points = {{x, 7}, {x + 0.3f, 5.5f}, {x + 0.2f, 4}, {x - 0.1f, 3.2f}};
        rope.startWidth = 0.08f;
        rope.endWidth = 0.05f;
        rope.startColor = kWood;
        rope.endColor = kRim;
    }
    // The stroke widens from 0.02 to 0.35 while its alpha rises from 0 to 0.8, so the frame also
    // pays for blending a see-through gradient.
    auto& trail = place(s, "Slash", {0, 0, -1}).addComponent<Line>();
    trail.points = {{-2, 2.5f}, {-1, 3.1f}, {0.2f, 3.2f}, {1.2f, 2.7f}};
    trail.startWidth = 0.02f;
    trail.endWidth = 0.35f;
    trail.startColor = {1, 1, 1, 0};
    trail.endColor = {1, 1, 1, 0.8f};

    for (int i = 0; i < 2; ++i) {
        auto& label = place(s, "Name", {i == 0 ? -3.0f : 3.0f, 2.6f, 0}).addComponent<TextLabel>();
        // Both names hold an accented letter, which takes more than one byte in UTF-8, so text
        // beyond plain ASCII is part of the measured work.
        label.text = i == 0 ? "Barnabé" : "Ophélie";
        label.fontSize = 0.4f;
        label.bold = true;
        label.color = kRim;
    }
    // This label is placed in screen units: x 640 is the middle of the 1280 wide frame, and the
    // font size is 48 where the name labels in the world use 0.4. Another frame size would need
    // another position.
    auto& score = place(s, "Score", {640, 680, 0}).addComponent<TextLabel>();
    score.screenSpace = true;
    score.text = "3 - 2";
    score.fontSize = 48;
    score.bold = true;

    auto& sparks = place(s, "Sparks", {0, 1.2f, -2}).addComponent<Particles>();
    sparks.rate = 120;
    sparks.lifetime = 0.5f;
    sparks.startColor = {1.0f, 0.9f, 0.4f, 1};
    sparks.trailColor = {1.0f, 0.4f, 0.1f, 0};
    sparks.startSize = 0.14f;
    sparks.speed = 4;
    sparks.spread = 70;
    sparks.gravity = {0, -9.81f};
}

// Static because the engines keep being handed its address. The benchmark library may call a
// benchmark function several times, and each call builds a new FightFrame, so the name check keeps
// the scene from being added twice.
SceneRegistry& registry() {
    static SceneRegistry r;
    if (!r.byName("Fight")) r.add("Fight", 0, buildFight);
    return r;
}

// Shared by the benchmark, the PNG output and the window run, so all three show the same scene.
struct FightFrame {
    Engine engine{EngineOptions{.dataDir = "/tmp/knockabout-render-bench", .scenes = &registry()}};
    OffscreenTarget target{1280, 720};
    FightFrame() {
        engine.loadSceneNow("Fight");
        // The 100 steps for two seconds used further down make a step 0.02 s, so 30 steps last 0.6
        // s. That is longer than the sparks' lifetime of 0.5 s, so the emitter has passed its
        // filling-up phase when timing starts.
        engine.runSteps(30);  // sparks in flight
    }
};

// Building and stepping the scene happens before the loop and is not timed. The engine does not
// step inside the loop, so each iteration draws the same moment.
void BM_RenderFightFrame(benchmark::State& state) {
    FightFrame fight;
    for (auto _ : state) fight.target.render(fight.engine.scene());
}
BENCHMARK(BM_RenderFightFrame)->Unit(benchmark::kMillisecond);

// The game's sandbox scene, as the window shows it.
void BM_RenderSandboxFrame(benchmark::State& state) {
    // Declared before the engine, which is given its address, so that it is destroyed after the
    // engine.
    SceneRegistry scenes;
    registerGameScenes(scenes);
    Engine engine{EngineOptions{.dataDir = "/tmp/knockabout-render-bench", .scenes = &scenes}};
    engine.loadSceneNow("Sandbox");
    engine.runSteps(60);
    OffscreenTarget target{1280, 720};
    for (auto _ : state) target.render(engine.scene());
}
BENCHMARK(BM_RenderSandboxFrame)->Unit(benchmark::kMillisecond);

// The game's own fight scene on the flat arena two seconds in, with its pads, bars and banner.
struct GamePlayTwoSecondsIn {
    // Has to stay above the engine: members are initialised in the order of declaration, and the
    // engine's initialiser already fills this registry.
    SceneRegistry scenes;
    Engine engine{EngineOptions{.dataDir = "/tmp/knockabout-render-bench", .scenes = &registered(scenes)}};

    GamePlayTwoSecondsIn() {
        GameFieldRegistry fields;
        GameManagerFields::registerAll(fields);
        // Set before the scene is loaded, so the map is already chosen while the scene is being
        // built.
        fields.set(engine, "map", "14");
        engine.loadSceneNow("GamePlay");
        engine.runSteps(100);
    }
    // Returns its argument so that the registry can be filled and its address taken within the
    // engine's initialiser, before the constructor body runs.
    static SceneRegistry& registered(SceneRegistry& scenes) {
        registerGameScenes(scenes);
        return scenes;
    }
};

void BM_RenderGamePlayFrame(benchmark::State& state) {
    GamePlayTwoSecondsIn fight;
    OffscreenTarget target{1280, 720};
    for (auto _ : state) target.render(fight.engine.scene());
}
BENCHMARK(BM_RenderGamePlayFrame)->Unit(benchmark::kMillisecond);

// Takes every call and keeps nothing, so that what is timed is the game's own drawing code.
class DiscardingPainter : public Painter {
public:
    // The same size as the offscreen target, so layout that depends on the frame size comes out as
    // in the benchmark that draws pixels.
    int width() const override { return 1280; }
    int height() const override { return 720; }
    void clear(Color) override {}
    void triangles(std::span<const Vertex> vertices, std::span<const int>) override {
        // Keeps the compiler from treating the vertices as unused and dropping the work that made
        // them.
        benchmark::DoNotOptimize(vertices.data());
    }
    void bitmap(const Bitmap&, Vec2, Vec2, Color) override {}
    void text(std::string_view, Vec2, float, Color, TextAlign, bool) override {}
    Vec2 measureText(std::string_view utf8, float sizePixels, bool) override {
        return {0.5f * sizePixels * static_cast<float>(utf8.size()), sizePixels};
    }
};

// The GamePlay frame above without the pixels: walking and ordering the drawables and placing
// their meshes.
void BM_WalkGamePlayFrame(benchmark::State& state) {
    GamePlayTwoSecondsIn fight;
    // Lives outside the loop, so whatever the renderer keeps from one frame to the next is there
    // from the second iteration on.
    Renderer renderer;
    DiscardingPainter painter;
    for (auto _ : state) renderer.render(fight.engine.scene(), painter);
}
BENCHMARK(BM_WalkGamePlayFrame)->Unit(benchmark::kMicrosecond);

// Walking and ordering alone: 300 world and 100 screen drawables that draw nothing (no sprite, no
// rect), spread over layers, orders and depths, half of them waiting inactive as in a pool; each
// frame, range(0) of the shown ones take another sorting order.
void BM_OrderDrawables(benchmark::State& state) {
    SceneRegistry scenes;
    // Filled by the scene builder during loadSceneNow and holding plain pointers into that scene,
    // so it is usable only while the scene stays loaded.
    std::vector<Drawable*> shown;
    scenes.add("Crowd", 0, [&shown](Scene& s) {
        s.createObject("Main Camera").addComponent<Camera>();
        for (int i = 0; i < 400; ++i) {
            GameObject& o = s.createObject("Part");
            o.transform().setPosition(Vec3{0, 0, static_cast<float>(i % 5)});
            // The two branches yield different component types, so both are cast to the common
            // base to give the conditional one type.
            Drawable& d = i < 300 ? static_cast<Drawable&>(o.addComponent<SpriteRenderer>())
                                  : static_cast<Drawable&>(o.addComponent<UiImage>());
            // With five depths, three layers and seven orders the combination repeats after 105
            // objects. The 200 shown ones, those with even i, therefore cover all 105, and no
            // combination occurs more than twice among them.
            d.sortingLayer = i % 3;
            d.sortingOrder = i % 7;
            if (i % 2 == 0) shown.push_back(&d);
            else o.setActive(false);
        }
    });
    Engine engine{EngineOptions{.dataDir = "/tmp/knockabout-render-bench", .scenes = &scenes}};
    engine.loadSceneNow("Crowd");
    Renderer renderer;
    DiscardingPainter painter;
    auto moved = static_cast<size_t>(state.range(0));
    size_t next = 0;
    for (auto _ : state) {
        // Since 37 and the 200 shown drawables have no common factor, the walk reaches each of
        // them once before it repeats, and next carries on across frames. With an argument of 0
        // nothing moves and the order stays as it was.
        for (size_t i = 0; i < moved; ++i, next = (next + 37) % shown.size()) {
            // Adding 3 modulo 7 keeps the order within 0 to 6 and changes it each time, for
            // example from 5 to 1.
            shown[next]->sortingOrder = (shown[next]->sortingOrder + 3) % 7;
        }
        renderer.render(engine.scene(), painter);
    }
}
BENCHMARK(BM_OrderDrawables)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

// Returns the exit status: 1 when the window could not be opened, otherwise 0. A quit request ends
// the run early, and the summary then covers the frames recorded so far.
int runInWindow(int frames) {
    FightFrame fight;
    WindowFrontEnd window({});
    if (!window.ready()) return 1;
    fight.engine.setFrontEnd(&window);
    FrameStats stats(frames);
    using Clock = std::chrono::steady_clock;
    while (!stats.complete() && !fight.engine.quitRequested()) {
        Clock::time_point start = Clock::now();
        // Each frame is handed the same fixed step however long the last one took, so the scene's
        // course does not depend on the machine's speed. The time recorded covers the whole of
        // runFrame, not drawing alone.
        fight.engine.runFrame(Engine::kStep);
        stats.record(std::chrono::duration<double>(Clock::now() - start).count());
    }
    // The window is declared after the fight and so destroyed first. Detaching it here keeps the
    // engine from holding a pointer to a dead front end.
    fight.engine.setFrontEnd(nullptr);
    std::printf("%s\n", stats.summary().c_str());
    return 0;
}

}  // namespace

// Takes out this program's own flags and leaves the others to the benchmark library. The PNG flag
// writes its file and the benchmarks still run, while the window flag returns at once and ignores
// what follows it.
int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        // The 12 is the length of the flag with its equals sign, so argv[i] + 12 is the file name.
        // The 16 for the window flag works the same way, and both must follow a change of
        // spelling.
        if (std::strncmp(argv[i], "--frame_png=", 12) == 0) {
            FightFrame fight;
            fight.target.render(fight.engine.scene());
            if (!fight.target.savePng(argv[i] + 12)) return 1;
            continue;
        }
        if (std::strncmp(argv[i], "--window_frames=", 16) == 0) return runInWindow(std::atoi(argv[i] + 16));
        // The program name at index 0 also ends up here, as the library expects it in first place.
        rest.push_back(argv[i]);
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
