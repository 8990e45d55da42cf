#pragma once
#include "platform/Math.h"
#include "platform/ui/RectTransform.h"

namespace ka {

class Painter;

// Canvas pixels to the painter's pixels: the same unless a screenshot is drawn at another size.
class UiPixels {
public:
    static Vec2 scaleTo(const Painter& painter, const RectTransform& rect);
    static RectTransform::Rect toPainter(const RectTransform::Rect& canvasRect, Vec2 scale);
};

}  // namespace ka
