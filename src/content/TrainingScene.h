#pragma once

namespace ka {

class Scene;

// A practice ground for one fighter: flat ground with a step and a bouncy pad, both stick sets
// and a pickup.
void buildTrainingScene(Scene& scene);

}  // namespace ka
