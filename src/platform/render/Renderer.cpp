#include "platform/render/Renderer.h"

#include <algorithm>
#include <tuple>
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Painter.h"

namespace ka {

void Renderer::render(const Scene& scene, Painter& painter) {
    Camera* camera = Camera::main(scene);
    if (!camera) {
        painter.clear(Color{0, 0, 0, 1});
        return;
    }
    camera->pixelWidth = painter.width();
    camera->pixelHeight = painter.height();
    painter.clear(camera->backgroundColor);

    world_.clear();
    screen_.clear();
    int created = 0;
    for (Drawable* drawable : scene.drawables()) {
        const GameObject& object = drawable->gameObject();
        if (object.destroyPending() || !object.activeInHierarchy() || !drawable->isActiveAndEnabled()) continue;
        Entry entry{drawable, object.transform().position().z, created++};
        (drawable->screenSpace ? screen_ : world_).push_back(entry);
    }

    std::sort(world_.begin(), world_.end(), [](const Entry& a, const Entry& b) {
        return std::tuple(a.drawable->sortingLayer, a.drawable->sortingOrder, -a.depth, a.created) <
               std::tuple(b.drawable->sortingLayer, b.drawable->sortingOrder, -b.depth, b.created);
    });
    std::sort(screen_.begin(), screen_.end(), [](const Entry& a, const Entry& b) {
        return std::tuple(a.drawable->sortingOrder, a.created) < std::tuple(b.drawable->sortingOrder, b.created);
    });
    for (const Entry& e : world_) e.drawable->draw(painter, *camera);
    for (const Entry& e : screen_) e.drawable->draw(painter, *camera);
}

}  // namespace ka
