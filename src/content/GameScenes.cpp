#include "content/GameScenes.h"

#include "content/GamePlayScene.h"
#include "content/SandboxScene.h"
#include "content/TrainingScene.h"
#include "platform/SceneRegistry.h"

namespace ka {

void registerGameScenes(SceneRegistry& registry) {
    // Until the menu exists the game opens on a fight; the development scenes come after it.
    registry.add("GamePlay", 0, buildGamePlayScene);
    registry.add("Training", 1, buildTrainingScene);
    registry.add("Sandbox", 2, buildSandboxScene);
}

}  // namespace ka
