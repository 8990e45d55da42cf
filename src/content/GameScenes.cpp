#include "content/GameScenes.h"

#include "content/GamePlayScene.h"
#include "content/SandboxScene.h"
#include "content/SplashPageScene.h"
#include "content/TrainingScene.h"
#include "platform/SceneRegistry.h"

namespace ka {

void registerGameScenes(SceneRegistry& registry) {
    // The publisher's start-up first; until the menu exists it leads to a fight. The development
    // scenes come last.
    registry.add("SplashPage", 0, buildSplashPageScene);
    registry.add("GamePlay", 1, buildGamePlayScene);
    registry.add("Training", 2, buildTrainingScene);
    registry.add("Sandbox", 3, buildSandboxScene);
}

}  // namespace ka
