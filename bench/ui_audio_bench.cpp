// Start-up and per-frame costs of the overlay and the sound: building a clip from a recipe (every
// clip is built at start-up), and one frame of input with pointer dispatch over a fight's
// overlay (four pads with knobs, two bars and a few labels) with two fingers dragging.
#include <benchmark/benchmark.h>

#include <string>
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"
#include "platform/audio/Synth.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace {

using namespace ka;

// A one-second explosion: swept sine body, filtered pink rumble, a noise crack.
SynthRecipe boom() {
    // One tone and two kinds of noise in a single recipe make the measured build cover each of
    // these ways of producing samples.
    return {"boom",
            {{Waveform::Sine, 120, 35, 0.8f, 0, 0.5f, {0.005f, 0.1f, 0.5f, 0.5f}, 0},
             {Waveform::PinkNoise, 0, 0, 0.5f, 0, 0.4f, {0.002f, 0.1f, 0.3f, 0.6f}, 400},
             {Waveform::WhiteNoise, 0, 0, 0.4f, 0, 0.03f, {0.001f, 0.02f, 0.2f, 0.05f}, 5000}}};
}

void BM_SynthBuildOneSecondClip(benchmark::State& state) {
    // Made once outside the loop, so only the building of the clip is timed.
    SynthRecipe recipe = boom();
    for (auto _ : state) benchmark::DoNotOptimize(Synth::build(recipe));
}
BENCHMARK(BM_SynthBuildOneSecondClip)->Unit(benchmark::kMicrosecond);

// Both anchors and the pivot share one point, which pins that point of the element to the same
// point of its parent. With {1, 0} a pad sits in a bottom corner, and with {0.5, 0.5} a knob sits
// in its pad's centre. As the anchors coincide, sizeDelta is the full size.
RectTransform& element(Scene& s, Transform& parent, std::string name, Vec2 corner, Vec2 size) {
    GameObject& o = s.createObject(std::move(name), &parent);
    auto& rect = o.addComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = corner;
    rect.sizeDelta = size;
    return rect;
}

void buildOverlay(Scene& s) {
    GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<Canvas>();
    for (int i = 0; i < 4; ++i) {
        // The x is 0, 1, 0, 1, so pads 0 and 2 share one corner and pads 1 and 3 the other.
        Vec2 corner{static_cast<float>(i % 2), 0};
        RectTransform& pad = element(s, canvas.transform(), "Pad " + std::to_string(i), corner, {220, 220});
        pad.gameObject().addComponent<UiImage>();
        RectTransform& knob = element(s, pad.transform(), "Knob", {0.5f, 0.5f}, {80, 80});
        knob.gameObject().addComponent<UiImage>().shape = UiImage::Shape::Circle;
    }
    for (int i = 0; i < 2; ++i) {
        RectTransform& bar = element(s, canvas.transform(), "Bar", {static_cast<float>(i), 1}, {500, 40});
        // Bars are left out of the pointer search, unlike the pads and knobs, which keep the
        // default.
        bar.gameObject().addComponent<UiImage>().raycastTarget = false;
        element(s, canvas.transform(), "Label", {static_cast<float>(i), 1}, {300, 60})
            .gameObject()
            .addComponent<UiText>()
            .text = "PLAYER";
    }
}

void BM_InputAndPointerDispatchFrame(benchmark::State& state) {
    SceneRegistry registry;
    registry.add("Overlay", 0, buildOverlay);
    Engine engine({.seed = 1, .dataDir = {}, .scenes = &registry});
    engine.loadSceneNow("Overlay");
    Input& input = engine.input();
    // The fingers start 100 in from each side of a 1280 wide screen, over the two corners that
    // hold the pads.
    input.injectTouch(0, TouchAction::Down, {100, 100});
    input.injectTouch(1, TouchAction::Down, {1180, 100});
    // The presses are taken in and dispatched before timing starts, so the loop measures dragging
    // alone.
    input.beginFrame();
    engine.eventSystem().dispatch(engine.scene(), input);
    float x = 0;
    for (auto _ : state) {
        // Runs up to 101 and then drops to 0, so the position differs from the last one in each
        // frame and the fingers stay near their pads however many iterations run.
        x = x > 100 ? 0 : x + 1;
        input.injectTouch(0, TouchAction::Move, {100 + x, 100});
        input.injectTouch(1, TouchAction::Move, {1180 - x, 100});
        input.beginFrame();
        engine.eventSystem().dispatch(engine.scene(), input);
    }
}
BENCHMARK(BM_InputAndPointerDispatchFrame);

void BM_RaycastOverOverlay(benchmark::State& state) {
    SceneRegistry registry;
    registry.add("Overlay", 0, buildOverlay);
    Engine engine({.seed = 1, .dataDir = {}, .scenes = &registry});
    engine.loadSceneNow("Overlay");
    // The point is the middle of a 1280x720 screen, away from the pads in the lower corners and
    // the bars along the top, so this times a search that meets none of them.
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::raycast(engine.scene(), {640, 360}));
}
BENCHMARK(BM_RaycastOverOverlay);

}  // namespace

BENCHMARK_MAIN();
