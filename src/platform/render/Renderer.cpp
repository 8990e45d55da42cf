/*
 * Clears the painter and draws the scene in one pass. Without a main camera the result is plain
 * opaque black; otherwise the camera takes the painter's current pixel size before it reaches a
 * drawable, and the draw order is repaired before it is walked.
 */
#include "platform/render/Renderer.h"

#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Painter.h"

namespace ka {

void Renderer::render(Scene& scene, Painter& painter) {
    Camera* camera = Camera::main(scene);
    if (!camera) {
        painter.clear(Color{0, 0, 0, 1});
        return;
    }
    camera->pixelWidth = painter.width();
    camera->pixelHeight = painter.height();
    painter.clear(camera->backgroundColor);

    DrawOrder& order = scene.drawOrder();
    order.repair();
    for (const DrawOrder::Entry& e : order.all()) {
        if (e.shown) e.drawable->draw(painter, *camera);
    }
}

}  // namespace ka
