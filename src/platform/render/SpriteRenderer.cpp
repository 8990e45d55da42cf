/*
 * Turns an object's pose, the camera and the flips into one matrix and draws the sprite's mesh
 * through it. The outline goes to the painter before the sprite, so the sprite covers its middle.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include "platform/render/Camera.h"

namespace ka {

void SpriteRenderer::setOutline(float margin, Color outlineColor) {
    // The outline is a grown copy made now; replacing sprite later leaves it with the old shape.
    outline = sprite ? std::make_shared<const Sprite>(sprite->grown(margin, outlineColor)) : nullptr;
}

void SpriteRenderer::draw(Painter& painter, const Camera& camera) {
    if (!sprite || color.a <= 0) return;
    Affine2 mirror;
    const SpriteRenderer* leader = flipWith.get();
    // Two flips cancel: flipX true here and on the leader gives 1. Only the leader's own flipX
    // counts, not its flipWith.
    mirror.a = flipX != (leader && leader->flipX) ? -1.0f : 1.0f;
    mirror.d = flipY ? -1.0f : 1.0f;
    Affine2 toScreen = camera.worldToScreenMatrix() * transform().worldMatrix() * mirror;
    // The longer of the two axes' pixels per unit: curves cut for it are fine enough along both.
    float pixelsPerUnit = painter.fitsCurvesToSize()
                              ? std::max(std::hypot(toScreen.a, toScreen.b), std::hypot(toScreen.c, toScreen.d))
                              : 0.0f;
    if (outline) outline->mesh(pixelsPerUnit).draw(painter, toScreen, Color{1, 1, 1, color.a});
    sprite->mesh(pixelsPerUnit).draw(painter, toScreen, color);
}

}  // namespace ka
