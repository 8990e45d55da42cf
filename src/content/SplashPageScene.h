#pragma once

namespace ka {

class Scene;

// The first scene: the game's title while the publisher starts, then on to build position 1.
void buildSplashPageScene(Scene& scene);

}  // namespace ka
