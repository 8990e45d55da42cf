#pragma once

namespace ka {

class Painter;
class Scene;

// Draws a scene: the main camera's background, then every live drawable in the scene's draw order
// (the world by sorting layer, sorting order, depth and creation; then the screen by sorting order
// and creation).
class Renderer {
public:
    void render(Scene& scene, Painter& painter);
};

}  // namespace ka
