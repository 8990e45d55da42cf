#include "content/GameScenes.h"

#include "content/SandboxScene.h"
#include "platform/SceneRegistry.h"

namespace ka {

void registerGameScenes(SceneRegistry& registry) {
    registry.add("Sandbox", 0, buildSandboxScene);
}

}  // namespace ka
