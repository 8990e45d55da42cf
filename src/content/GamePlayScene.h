#pragma once

namespace ka {

class Scene;

// "GamePlay", the fight: game state, camera, both fighters and their sticks, the screen pieces,
// the sky, the playfield's boundaries and the start-up that builds the chosen arena.
void buildGamePlayScene(Scene& scene);

}  // namespace ka
