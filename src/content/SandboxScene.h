#pragma once

namespace ka {

class Scene;

// A development sandbox: a sky, platforms, a swinging chain, a crate stack and a ball that
// sparks and knocks on impact, and a UI knob that pushes the ball.
void buildSandboxScene(Scene& scene);

}  // namespace ka
