#include "content/GameScenes.h"

#include "content/GamePlayScene.h"
#include "content/LoadingScene.h"
#include "content/MenuScene.h"
#include "content/SplashScene.h"
#include "content/SandboxScene.h"
#include "content/SplashPageScene.h"
#include "content/TrainingScene.h"
#include "platform/SceneRegistry.h"

namespace ka {

void registerGameScenes(SceneRegistry& registry) {
    // The publisher's start-up first; it leads on to the loading card at build position 1, which
    // opens the menu. The development scenes come last: "Splash" goes straight to the menu.
    registry.add("SplashPage", 0, buildSplashPageScene);
    registry.add("Loading", 1, buildLoadingScene);
    registry.add("Menu1", 2, buildMenuScene);
    registry.add("GamePlay", 3, buildGamePlayScene);
    registry.add("Training", 4, buildTrainingScene);
    registry.add("Sandbox", 5, buildSandboxScene);
    registry.add("Splash", 6, buildSplashScene);
}

}  // namespace ka
