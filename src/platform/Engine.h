#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/SceneRegistry.h"
#include "platform/TimerQueue.h"

namespace ka {

class AudioBackend;
class EventSystem;
class FrontEnd;
class Input;
class PanelTracker;
class TextFit;
class Physics;
class Scene;
class Services;
class StepGate;
class Settings;

struct EngineOptions {
    std::uint64_t seed = 1;
    // Where the stored settings live; empty means the platform's preference folder.
    std::filesystem::path dataDir;
    // The scenes this engine can load; null means the game's own.
    const SceneRegistry* scenes = nullptr;
};

// Owns the scene, the physics world and the engine services, and runs the loop.
class Engine {
public:
    static constexpr double kStep = 0.02;
    static constexpr double kMaxCatchUp = 1.0 / 3.0;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that is running (the most recently created one still alive).
    static Engine* current();

    Scene& scene() { return *scene_; }
    Physics& physics() { return *physics_; }
    Random& random() { return random_; }
    TimerQueue& timers() { return timers_; }
    RoutineRunner& routines() { return routines_; }
    Settings& settings();
    Input& input() { return *input_; }
    EventSystem& eventSystem() { return *eventSystem_; }
    // The full-screen panels that show, and those that showed.
    PanelTracker& panels() { return *panels_; }
    // The labels whose text did not fit their box in the frames drawn.
    TextFit& textFit() { return *textFit_; }
    // Silent until a front end with a sound device replaces it.
    AudioBackend& audio() { return *audio_; }
    void setAudio(std::unique_ptr<AudioBackend> backend);
    // Hands the sound device over (to a fresh engine); this one goes silent.
    std::unique_ptr<AudioBackend> releaseAudio();
    // The device's services; the desktop ones until a test or another platform replaces them.
    Services& services() { return *services_; }
    void setServices(std::unique_ptr<Services> services);
    const SceneRegistry& scenes() const { return *registry_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // A folder of fonts the player names; the settings may pick a face from it.
    const std::filesystem::path& fontDir() const { return fontDir_; }
    void setFontDir(std::filesystem::path folder) { fontDir_ = std::move(folder); }

    // Game time in seconds: physics steps run so far times the step length.
    double time() const { return static_cast<double>(stepCount_) * kStep; }
    float deltaTime() const { return frameDelta_; }
    static constexpr float fixedDeltaTime() { return static_cast<float>(kStep); }
    std::uint64_t stepCount() const { return stepCount_; }
    std::uint64_t frameCount() const { return frameCount_; }
    // How long the last physics step took on the clock (diagnostics).
    double lastStepSeconds() const { return lastStepSeconds_; }

    // One frame of the loop, for elapsedSeconds of real time.
    void runFrame(double elapsedSeconds);
    // Headless: n frames of exactly one step's length each (no step in a frame under a panel).
    void runSteps(int n);
    // Headless: frames of one step's length until n physics steps have run. Frames under a
    // full-screen panel take no step; a panel that stays up for kMaxFramesWithoutStep frames in
    // a row ends the run early (with a log line), so that nothing waits forever.
    static constexpr int kMaxFramesWithoutStep = 30000;
    void runPhysicsSteps(int n);

    // Deferred: the scene loads at the start of the next frame. False for an unknown scene.
    bool loadScene(const std::string& name);
    bool loadScene(int buildIndex);
    // Loads now (start-up, tests).
    bool loadSceneNow(const std::string& name);
    bool loadPending() const { return pendingLoad_.has_value(); }
    // Scenes loaded so far, the first one included.
    int sceneLoads() const { return sceneLoads_; }

    // Paused while a full-screen panel shows: frames run (the panel and its buttons answer) but
    // no physics step does, so game time stands still.
    bool paused() const;

    void setFrontEnd(FrontEnd* frontEnd) { frontEnd_ = frontEnd; }
    // Asked before each physics step; null lets every step run.
    void setStepGate(StepGate* gate) { stepGate_ = gate; }
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    void stepOnce();
    void performLoad(const SceneRegistry::Entry& entry);

    const SceneRegistry* registry_;
    std::filesystem::path dataDir_;
    std::filesystem::path fontDir_;
    Random random_;
    TimerQueue timers_;
    RoutineRunner routines_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<EventSystem> eventSystem_;
    std::unique_ptr<PanelTracker> panels_;
    std::unique_ptr<TextFit> textFit_;
    std::unique_ptr<AudioBackend> audio_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<Scene> scene_;  // last: its objects go before the services they use
    FrontEnd* frontEnd_ = nullptr;
    StepGate* stepGate_ = nullptr;
    std::optional<const SceneRegistry::Entry*> pendingLoad_;
    double accumulator_ = 0;
    float frameDelta_ = static_cast<float>(kStep);
    std::uint64_t stepCount_ = 0;
    std::uint64_t frameCount_ = 0;
    bool quitRequested_ = false;
    double lastStepSeconds_ = 0;
    int sceneLoads_ = 0;
    Engine* previous_ = nullptr;
};

}  // namespace ka
