/*
 * Resolves anchors, pivot and offsets to canvas pixels. parentRect finds the enclosing rect and
 * anchorSpan lays the anchors over it; from that span rectIn makes the rect about the pivot and
 * positionIn places the pivot. canvasRect adds the two and keeps the result with its inputs, so
 * changed fields take effect at the next call without any notice.
 */
#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

namespace ka {
namespace {
Vec2 scaled(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform::Rect RectTransform::parentRect() const {
    // The nearest ancestor with a Canvas or RectTransform decides, and those with neither are
    // skipped. Canvas is tested first, so an object with both counts as a root.
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        GameObject& o = t->gameObject();
        if (Canvas* c = o.getComponent<Canvas>()) return {{}, c->pixelSize()};
        if (RectTransform* r = o.getComponent<RectTransform>()) return r->canvasRect();
    }
    // Not under a canvas: the whole output, as a root canvas would be.
    if (Canvas* c = gameObject().getComponent<Canvas>()) return {{}, c->pixelSize()};
    return {{}, Canvas::outputSize(scene())};
}

RectTransform::Rect RectTransform::anchorSpan(const Rect& parent) const {
    return {parent.min + scaled(parent.size(), anchorMin), parent.min + scaled(parent.size(), anchorMax)};
}

RectTransform::Rect RectTransform::rectIn(const Rect& parent) const {
    // With a parent 800 wide, anchors 0.25 and 0.75 span 400; a sizeDelta of -20 gives 380, and
    // pivot 0.5 puts the rect from -190 to 190.
    Vec2 size = anchorSpan(parent).size() + sizeDelta;
    Vec2 min = -scaled(size, pivot);
    return {min, min + size};
}

Vec2 RectTransform::positionIn(const Rect& parent) const {
    Rect span = anchorSpan(parent);
    return span.min + scaled(span.size(), pivot) + anchoredPosition;
}

RectTransform::Rect RectTransform::rect() const { return rectIn(parentRect()); }

Vec2 RectTransform::position() const { return positionIn(parentRect()); }

void RectTransform::setPosition(Vec2 canvasPoint) { anchoredPosition += canvasPoint - position(); }

RectTransform::Rect RectTransform::canvasRect() const {
    Rect parent = parentRect();
    Made now{anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, parent, {}};
    if (made_) {
        // Copying the old result in first makes the comparison depend on the inputs alone.
        now.canvas = made_->canvas;
        if (now == *made_) return made_->canvas;
    }
    Vec2 at = positionIn(parent);
    Rect local = rectIn(parent);
    now.canvas = {at + local.min, at + local.max};
    made_ = now;
    return now.canvas;
}

std::array<Vec2, 4> RectTransform::worldCorners() const {
    Rect r = canvasRect();
    return {r.min, Vec2{r.min.x, r.max.y}, r.max, Vec2{r.max.x, r.min.y}};
}

std::optional<Vec2> RectTransform::screenPointToLocalPoint(Vec2 screenPoint) const {
    if (!canvas()) return std::nullopt;
    return screenPoint - position();
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

}  // namespace ka
