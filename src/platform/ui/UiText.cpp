/*
 * Draws the text at one anchor point of its rect's box, shrunk to the box's width, and records
 * texts that are still too wide.
 */
#include "platform/ui/UiText.h"

#include <algorithm>
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/TextFit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPixels.h"

namespace ka {

void UiText::draw(Painter& painter, const Camera&) {
    RectTransform* rect = gameObject().getComponent<RectTransform>();
    if (!rect || text.empty()) return;
    // The font follows the smaller scale: size 32 at scale (2, 1.5) starts from 48 before fitting.
    Vec2 scale = UiPixels::scaleTo(painter, *rect);
    RectTransform::Rect box = UiPixels::toPainter(rect->canvasRect(), scale);
    float x = alignment == TextAlign::Left ? box.min.x : alignment == TextAlign::Right ? box.max.x : box.center().x;
    // Shrunk to the box's width, so that no language runs over its edges.
    float size = TextFit::fittedSize(painter, text, fontSize * std::min(scale.x, scale.y), box.width(), bold);
    // A text that does not fit even at the fitted size is noted under its object's name and drawn
    // all the same.
    if (!TextFit::fits(painter, text, size, box.width(), bold)) engine().textFit().note(gameObject().name, text);
    painter.text(text, {x, box.center().y}, size, color, alignment, bold);
}

}  // namespace ka
