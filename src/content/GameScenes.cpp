#include "content/GameScenes.h"

#include "content/GamePlayScene.h"
#include "content/SandboxScene.h"
#include "content/TrainingScene.h"
#include "platform/SceneRegistry.h"

namespace ka {

void registerGameScenes(SceneRegistry& registry) {
    registry.add("Sandbox", 0, buildSandboxScene);
    registry.add("Training", 1, buildTrainingScene);
    registry.add("GamePlay", 2, buildGamePlayScene);
}

}  // namespace ka
