/*
 * Maps between world units and output pixels from the camera's size, position and output
 * dimensions, and picks the scene's active camera. Both mapping directions share one
 * pixels-per-unit scale, so they stay inverses.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace ka {

float Camera::aspect() const {
    return static_cast<float>(std::max(pixelWidth, 1)) / static_cast<float>(std::max(pixelHeight, 1));
}

// Height 0 counts as 1, keeping the scale usable as a divisor in screenToWorld.
float Camera::pixelsPerUnit() const { return static_cast<float>(std::max(pixelHeight, 1)) / (2.0f * size); }

Vec2 Camera::halfExtents() const { return {size * aspect(), size}; }

Affine2 Camera::worldToScreenMatrix() const {
    float ppu = pixelsPerUnit();
    Vec2 eye = transform().position().xy();
    Affine2 m;
    m.a = ppu;
    m.d = ppu;
    // At 1280 by 720 with size 5 the scale is 72; eye x 2 gives 640 - 144 = 496, so world x 2
    // lands on 640, the centre.
    m.tx = 0.5f * static_cast<float>(pixelWidth) - eye.x * ppu;
    m.ty = 0.5f * static_cast<float>(pixelHeight) - eye.y * ppu;
    return m;
}

Vec2 Camera::worldToScreen(Vec2 world) const { return worldToScreenMatrix().apply(world); }

Vec2 Camera::screenToWorld(Vec2 screen) const {
    float ppu = pixelsPerUnit();
    Vec2 eye = transform().position().xy();
    return {eye.x + (screen.x - 0.5f * static_cast<float>(pixelWidth)) / ppu,
            eye.y + (screen.y - 0.5f * static_cast<float>(pixelHeight)) / ppu};
}

Camera* Camera::main(const Scene& scene) {
    if (GameObject* named = scene.find("Main Camera")) {
        if (auto* camera = named->getComponent<Camera>(); camera && camera->isActiveAndEnabled()) return camera;
    }
    for (const auto& object : scene.objects()) {
        if (object->destroyPending() || !object->activeInHierarchy()) continue;
        for (Camera* camera : object->getComponents<Camera>()) {
            if (camera->isActiveAndEnabled()) return camera;
        }
    }
    // Null when no camera is enabled, so callers must check.
    return nullptr;
}

}  // namespace ka
