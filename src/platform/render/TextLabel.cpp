/*
 * Draws a string at its object's position; the transform's rotation and scale are not used.
 */
#include "platform/render/TextLabel.h"

#include "platform/render/Camera.h"

namespace ka {

void TextLabel::draw(Painter& painter, const Camera& camera) {
    if (text.empty() || color.a <= 0) return;
    Vec2 at = transform().position().xy();
    if (screenSpace) {
        painter.text(text, at, fontSize, color, align, bold);
        return;
    }
    // A size of 0.5 at 100 pixels per unit becomes 50 pixels.
    painter.text(text, camera.worldToScreen(at), fontSize * camera.pixelsPerUnit(), color, align, bold);
}

}  // namespace ka
