#pragma once
#include <vector>

namespace ka {

class Drawable;
class Painter;
class Scene;

// Draws a scene: the main camera's background, then every live world drawable ordered by sorting
// layer, sorting order, depth (far first, so nearer draws on top) and creation order, then every
// screen drawable by sorting order and creation order.
class Renderer {
public:
    void render(const Scene& scene, Painter& painter);

private:
    struct Entry {
        Drawable* drawable;
        float depth;
        int created;
    };
    // Kept across frames so that a steady scene draws without allocating.
    std::vector<Entry> world_;
    std::vector<Entry> screen_;
};

}  // namespace ka
