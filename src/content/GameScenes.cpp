#include "content/GameScenes.h"

#include "content/DemoScene.h"
#include "platform/SceneRegistry.h"

namespace ka {

void registerGameScenes(SceneRegistry& registry) {
    registry.add("Demo", 0, buildDemoScene);
}

}  // namespace ka
