#pragma once

namespace ka {

class Scene;

// A development sandbox: ground and a few falling, jointed bodies.
void buildDemoScene(Scene& scene);

}  // namespace ka
