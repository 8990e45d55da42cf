/*
 * Scales canvas rects to the painter's size, each axis by itself: a painter 1600 wide for a canvas
 * 800 wide doubles x.
 */
#include "platform/ui/UiPixels.h"

#include "platform/render/Painter.h"
#include "platform/ui/Canvas.h"

namespace ka {

Vec2 UiPixels::scaleTo(const Painter& painter, const RectTransform& rect) {
    Canvas* canvas = rect.canvas();
    Vec2 size = canvas ? canvas->pixelSize() : Canvas::outputSize(rect.scene());
    // An empty canvas or output would divide by zero, so coordinates stay unscaled.
    if (size.x <= 0 || size.y <= 0) return {1, 1};
    return {static_cast<float>(painter.width()) / size.x, static_cast<float>(painter.height()) / size.y};
}

RectTransform::Rect UiPixels::toPainter(const RectTransform::Rect& r, Vec2 scale) {
    return {{r.min.x * scale.x, r.min.y * scale.y}, {r.max.x * scale.x, r.max.y * scale.y}};
}

}  // namespace ka
