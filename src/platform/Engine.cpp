#include "platform/Engine.h"

#include <algorithm>
#include <chrono>
#include "platform/FrontEnd.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/StepGate.h"
#include "platform/audio/SilentAudio.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/services/BrowserServices.h"
#include "platform/services/DesktopServices.h"
#include "platform/ui/EventSystem.h"
#include "platform/render/TextFit.h"
#include "platform/ui/PanelTracker.h"

namespace ka {
namespace {
Engine* gCurrent = nullptr;

// The page's services in a browser, the desktop's elsewhere.
std::unique_ptr<Services> platformServices() {
#ifdef __EMSCRIPTEN__
    return std::make_unique<BrowserServices>();
#else
    return std::make_unique<DesktopServices>();
#endif
}
}  // namespace

Engine::Engine(EngineOptions options)
    : registry_(options.scenes ? options.scenes : &SceneRegistry::game()),
      dataDir_(std::move(options.dataDir)),
      random_(options.seed),
      physics_(std::make_unique<Physics>(*this)),
      input_(std::make_unique<Input>()),
      eventSystem_(std::make_unique<EventSystem>()),
      panels_(std::make_unique<PanelTracker>()),
      textFit_(std::make_unique<TextFit>()),
      audio_(std::make_unique<SilentAudio>()),
      services_(platformServices()),
      scene_(std::make_unique<Scene>(*this)),
      previous_(gCurrent) {
    gCurrent = this;
}

Engine::~Engine() {
    scene_.reset();
    gCurrent = previous_;
}

Engine* Engine::current() { return gCurrent; }

bool Engine::paused() const { return panels_->anyShown(); }

void Engine::setAudio(std::unique_ptr<AudioBackend> backend) { audio_ = std::move(backend); }

std::unique_ptr<AudioBackend> Engine::releaseAudio() {
    std::unique_ptr<AudioBackend> device = std::move(audio_);
    audio_ = std::make_unique<SilentAudio>();
    return device;
}

void Engine::setServices(std::unique_ptr<Services> services) { services_ = std::move(services); }

Settings& Engine::settings() {
    if (!settings_) {
        std::optional<std::filesystem::path> folder = dataDir_.empty() ? Settings::defaultFolder() : dataDir_;
        settings_ = std::make_unique<Settings>(folder ? *folder / "settings.txt" : std::filesystem::path());
    }
    return *settings_;
}

bool Engine::loadScene(const std::string& name) {
    const SceneRegistry::Entry* e = registry_->byName(name);
    if (!e) {
        Log::error("Scene '" + name + "' is not registered");
        return false;
    }
    pendingLoad_ = e;
    return true;
}

bool Engine::loadScene(int buildIndex) {
    const SceneRegistry::Entry* e = registry_->byIndex(buildIndex);
    if (!e) {
        Log::error("No scene at build position " + std::to_string(buildIndex));
        return false;
    }
    pendingLoad_ = e;
    return true;
}

bool Engine::loadSceneNow(const std::string& name) {
    const SceneRegistry::Entry* e = registry_->byName(name);
    if (!e) {
        Log::error("Scene '" + name + "' is not registered");
        return false;
    }
    performLoad(*e);
    return true;
}

void Engine::performLoad(const SceneRegistry::Entry& entry) {
    pendingLoad_.reset();
    ++sceneLoads_;
    // A line per load, so that someone (or a script) driving the game can follow it.
    Log::info("Scene " + entry.name + " loaded");
    scene_->clearForLoad(entry.name, entry.buildIndex);
    Scene::BuildScope scope(*scene_);
    entry.build(*scene_);
}

// One frame. Behaviours rely on this exact order, so it is written here and nowhere else:
//   scene load requested last frame
//   input: the front end's events and injected ones become this frame's touches and keys,
//       then pointer down / drag / up go to the UI (only to a full-screen panel while one shows),
//       and the back key goes to the panel shown last
//   fixed steps (dt = 0.02 s) for the elapsed time, at most 1/3 s of catch-up, none while a
//       full-screen panel shows (the panel's own step and after it), each one only when the step
//       gate lets it (an online match waits for the other player's sticks):
//       the touches this step sees (downs and lifts of frames without a step included),
//       pending start() calls, physicsStep() in creation order, queued body moves, world step,
//       transforms from bodies, effector forces for the next step, contact and trigger events,
//       destroys
//   pending start() calls, frame(), timers and routines due at this game time, lateFrame()
//   destroys
//   render
void Engine::runFrame(double elapsedSeconds) {
    if (pendingLoad_) performLoad(**pendingLoad_);
    if (frontEnd_) frontEnd_->pollInput(*this);
    input_->beginFrame();
    panels_->setStep(stepCount_);
    eventSystem_->dispatch(*scene_, *input_);
    if (input_->backPressed() && panels_->answerBack()) input_->takeBack();
    scene_->flushActivations();

    accumulator_ = paused() ? 0.0 : accumulator_ + std::clamp(elapsedSeconds, 0.0, kMaxCatchUp);
    while (!paused() && accumulator_ >= kStep - 1e-9) {
        if (stepGate_ && !stepGate_->allowStep()) break;
        stepOnce();
        accumulator_ -= kStep;
    }
    // Time a held-back step owes is kept, up to the catch-up bound.
    accumulator_ = std::clamp(accumulator_, 0.0, kMaxCatchUp);
    frameDelta_ = static_cast<float>(std::clamp(elapsedSeconds, 0.0, kMaxCatchUp));

    scene_->runPendingStarts();
    scene_->frame();
    timers_.tick(time());
    routines_.tick(time());
    scene_->lateFrame();
    scene_->flushDestroys();
    audio_->update();
    ++frameCount_;

    if (frontEnd_) frontEnd_->present(*this);
}

void Engine::stepOnce() {
    auto started = std::chrono::steady_clock::now();
    panels_->stepTaken(stepCount_);
    input_->beginStep();
    scene_->runPendingStarts();
    scene_->physicsStep();
    physics_->applyMoves();
    physics_->step(static_cast<float>(kStep));
    ++stepCount_;
    panels_->setStep(stepCount_);
    physics_->syncTransforms();
    physics_->applyEffectors();
    physics_->dispatchEvents();
    scene_->flushDestroys();
    lastStepSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void Engine::runSteps(int n) {
    for (int i = 0; i < n && !quitRequested_; ++i) runFrame(kStep);
}

void Engine::runPhysicsSteps(int n) {
    std::uint64_t goal = stepCount_ + static_cast<std::uint64_t>(std::max(n, 0));
    int framesWithoutStep = 0;
    while (stepCount_ < goal && !quitRequested_) {
        std::uint64_t before = stepCount_;
        runFrame(kStep);
        framesWithoutStep = stepCount_ == before ? framesWithoutStep + 1 : 0;
        if (framesWithoutStep >= kMaxFramesWithoutStep) {
            Log::warning("A full-screen panel stayed up for " + std::to_string(framesWithoutStep) +
                         " frames; the run ends at step " + std::to_string(stepCount_));
            return;
        }
    }
}

}  // namespace ka
