#include "content/GameScenes.h"

#include "content/GamePlayScene.h"
#include "content/MenuScene.h"
#include "content/SplashScene.h"
#include "content/SandboxScene.h"
#include "content/TrainingScene.h"
#include "platform/SceneRegistry.h"

namespace ka {

void registerGameScenes(SceneRegistry& registry) {
    // The game opens on the splash, which leads to the menu; the development scenes come last.
    registry.add("Splash", 0, buildSplashScene);
    registry.add("Menu1", 1, buildMenuScene);
    registry.add("GamePlay", 2, buildGamePlayScene);
    registry.add("Training", 3, buildTrainingScene);
    registry.add("Sandbox", 4, buildSandboxScene);
}

}  // namespace ka
