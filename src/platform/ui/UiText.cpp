/*
 * Places text at the rect's chosen edge or centre, halfway up, in painter pixels; empty text or no
 * RectTransform draws nothing.
 */
#include "platform/ui/UiText.h"

#include <algorithm>
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPixels.h"

namespace ka {

void UiText::draw(Painter& painter, const Camera&) {
    RectTransform* rect = gameObject().getComponent<RectTransform>();
    if (!rect || text.empty()) return;
    Vec2 scale = UiPixels::scaleTo(painter, *rect);
    RectTransform::Rect box = UiPixels::toPainter(rect->canvasRect(), scale);
    float x = alignment == TextAlign::Left ? box.min.x : alignment == TextAlign::Right ? box.max.x : box.center().x;
    // The smaller scale sizes the font: 32 at scales 2 and 1.5 becomes 48.
    painter.text(text, {x, box.center().y}, fontSize * std::min(scale.x, scale.y), color, alignment, bold);
}

}  // namespace ka
