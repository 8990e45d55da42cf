#include "platform/ui/Canvas.h"

#include <algorithm>
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"

namespace ka {
namespace {
Vec2 pixelSizeOf(const Camera& camera) {
    return {static_cast<float>(camera.pixelWidth), static_cast<float>(camera.pixelHeight)};
}
}  // namespace

void Canvas::bindCamera(Camera* camera) { camera_ = camera; }

Camera* Canvas::camera() const {
    if (Camera* bound = camera_.get()) return bound;
    return Camera::main(scene());
}

Vec2 Canvas::pixelSize() const {
    if (Camera* c = camera()) return pixelSizeOf(*c);
    return outputSize(scene());
}

Vec2 Canvas::outputSize(const Scene& scene) {
    if (Camera* c = Camera::main(scene)) return pixelSizeOf(*c);
    return kHeadlessOutput;
}

std::vector<Drawable*> Canvas::screenDrawOrder(const Scene& scene) {
    std::vector<Drawable*> out;
    screenDrawOrder(scene, out);
    return out;
}

void Canvas::screenDrawOrder(const Scene& scene, std::vector<Drawable*>& out) {
    out.clear();
    for (Drawable* d : scene.drawables()) {
        const GameObject& o = d->gameObject();
        if (!d->screenSpace || o.destroyPending() || !o.activeInHierarchy() || !d->isActiveAndEnabled()) continue;
        // Insertion keeps creation order among equal orders (a stable sort would allocate).
        auto at = std::ranges::upper_bound(out, d->sortingOrder, {}, &Drawable::sortingOrder);
        out.insert(at, d);
    }
}

}  // namespace ka
