// A GamePlay scene on a chosen arena with chosen weapons, its sticks played as touches by an
// input script: what the benchmarks step.
#pragma once

#include <filesystem>
#include <string>
#include "app/InputScript.h"
#include "app/InputScriptFeeder.h"
#include "content/GameScenes.h"
#include "platform/Engine.h"
#include "platform/GameFieldRegistry.h"
#include "platform/Log.h"
#include "platform/SceneRegistry.h"
#include "state/GameManagerFields.h"

namespace ka::bench {

struct ScriptedFight {
    SceneRegistry scenes;
    GameFieldRegistry fields;
    Engine engine;
    std::string error;
    InputScript script;
    InputScriptFeeder feeder;

    // Weapons by catalogue index; 0 draws them at random. The error of a bad script is in `error`.
    ScriptedFight(const std::string& scriptText, const char* name, const char* arena, int weaponB, int weaponR)
        : engine(options(scenes, name)), script(InputScript::parse(scriptText, name, error)), feeder(script) {
        GameManagerFields::registerAll(fields);
        fields.set(engine, "map", arena);
        fields.set(engine, "weaponB", std::to_string(weaponB));
        fields.set(engine, "weaponR", std::to_string(weaponR));
        engine.loadSceneNow("GamePlay");
        engine.setFrontEnd(&feeder);
    }
    ~ScriptedFight() { engine.setFrontEnd(nullptr); }
    ScriptedFight(const ScriptedFight&) = delete;
    ScriptedFight& operator=(const ScriptedFight&) = delete;

private:
    static EngineOptions options(SceneRegistry& registry, const char* name) {
        Log::setEcho(false);
        registerGameScenes(registry);
        EngineOptions o;
        o.scenes = &registry;
        o.dataDir = std::filesystem::temp_directory_path() / (std::string("knockabout-") + name + "-bench");
        return o;
    }
};

}  // namespace ka::bench
