#include "platform/render/TextLabel.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/TextFit.h"

namespace ka {

void TextLabel::draw(Painter& painter, const Camera& camera) {
    if (text.empty() || color.a <= 0) return;
    Vec2 at = transform().position().xy();
    float toPixels = screenSpace ? 1.0f : camera.pixelsPerUnit();
    float box = boxWidth * toPixels;
    // Shrunk to its box's width, so that no language runs over its edges.
    float size = TextFit::fittedSize(painter, text, fontSize * toPixels, box, bold);
    if (!TextFit::fits(painter, text, size, box, bold)) engine().textFit().note(gameObject().name, text);
    painter.text(text, screenSpace ? at : camera.worldToScreen(at), size, color, align, bold);
}

}  // namespace ka
