/*
 * Gives tests an engine they step themselves, with scenes registered per harness and files in a
 * temporary folder. A test fills the scene through build() or loads one from the registry, then
 * advances it with steps() or frame().
 */
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"

namespace ka::test {

// A real engine with its own scene registry and data folder, stepped by hand.
class Harness {
public:
    explicit Harness(std::uint64_t seed = 1) : engine_(makeOptions(seed)) { Log::clear(); }

    Engine& engine() { return engine_; }
    Scene& scene() { return engine_.scene(); }
    SceneRegistry& registry() { return registry_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Builds objects with awake/onEnable deferred until the builder returns.
    template <class F>
    void build(F&& builder) {
        Scene::BuildScope scope(scene());
        builder(scene());
    }
    void steps(int n) { engine_.runSteps(n); }
    void frame() { engine_.runFrame(Engine::kStep); }

private:
    EngineOptions makeOptions(std::uint64_t seed) {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("knockabout-harness-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        // An earlier process with the same id may have left a folder here, so the harness starts
        // from an empty one.
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        EngineOptions o;
        o.seed = seed;
        o.dataDir = dataDir_;
        o.scenes = &registry_;
        return o;
    }
    static int& counter() {
        static int c = 0;
        return c;
    }

    SceneRegistry registry_;
    std::filesystem::path dataDir_;
    // Declared last because its options are made from registry_ and dataDir_, which must already
    // be constructed.
    Engine engine_;
};

}  // namespace ka::test
