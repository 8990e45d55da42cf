#include "platform/render/SpriteRenderer.h"

#include "platform/render/Camera.h"

namespace ka {

void SpriteRenderer::setOutline(float margin, Color outlineColor) {
    outline = sprite ? std::make_shared<const Sprite>(sprite->grown(margin, outlineColor)) : nullptr;
}

void SpriteRenderer::draw(Painter& painter, const Camera& camera) {
    if (!sprite || color.a <= 0) return;
    Affine2 mirror;
    const SpriteRenderer* leader = flipWith.get();
    mirror.a = flipX != (leader && leader->flipX) ? -1.0f : 1.0f;
    mirror.d = flipY ? -1.0f : 1.0f;
    Affine2 toScreen = camera.worldToScreenMatrix() * transform().worldMatrix() * mirror;
    if (outline) outline->mesh().draw(painter, toScreen, Color{1, 1, 1, color.a});
    sprite->mesh().draw(painter, toScreen, color);
}

}  // namespace ka
