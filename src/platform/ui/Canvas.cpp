/*
 * Measures the overlay in a camera's pixels, falling back from the bound camera to the scene's
 * main one and then to a fixed size.
 */
#include "platform/ui/Canvas.h"

#include "platform/Scene.h"
#include "platform/render/Camera.h"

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

// Ignores any binding, so it can differ from pixelSize() on a canvas bound to another camera.
Vec2 Canvas::outputSize(const Scene& scene) {
    if (Camera* c = Camera::main(scene)) return pixelSizeOf(*c);
    return kHeadlessOutput;
}

}  // namespace ka
