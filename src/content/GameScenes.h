#pragma once

namespace ka {

class SceneRegistry;

// Registers every scene of the game, by name and build position.
void registerGameScenes(SceneRegistry& registry);

}  // namespace ka
