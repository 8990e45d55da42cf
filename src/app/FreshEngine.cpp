/*
 * Builds an engine in a fixed order, with the first scene loaded last, once seed, fonts and fields
 * are in place.
 */
#include "app/FreshEngine.h"

#include "app/RunOptions.h"
#include "app/RunSetup.h"
#include "platform/Engine.h"
#include "platform/GameFieldRegistry.h"

namespace ka {

std::shared_ptr<Engine> FreshEngine::make(const RunOptions& options, const RunSetup& setup, const SceneRegistry& scenes,
                                          const GameFieldRegistry& fields, const std::string& firstScene) {
    // The engine gets the address of the scene registry, not a copy, so the registry must outlive
    // it.
    auto engine = std::make_shared<Engine>(EngineOptions{.seed = setup.seed, .dataDir = options.dataDir, .scenes = &scenes});
    engine->setFontDir(options.fontDir);
    // Every field and value has been checked, so setting cannot fail here.
    for (const auto& [field, value] : setup.fields) fields.set(*engine, field, value);
    engine->loadSceneNow(firstScene);
    return engine;
}

}  // namespace ka
