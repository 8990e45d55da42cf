/*
 * Works out a UI element's rectangle in canvas pixels from its anchors, pivot, size and offset.
 * parentRect supplies the area to measure against, asking the parent's canvasRect in turn until a
 * canvas or the whole output ends the chain. Two caches save work: the ancestors found, until the
 * object structure changes, and the last rectangle, until one of its inputs does.
 */
#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

namespace ka {
namespace {
Vec2 scaled(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

void RectTransform::findAbove() const {
    rectCanvas_ = nullptr;
    rectParent_ = nullptr;
    for (Transform* t = transform().parent(); t && !rectCanvas_ && !rectParent_; t = t->parent()) {
        GameObject& o = t->gameObject();
        // The nearest ancestor with either component ends the climb, and a canvas wins over a
        // RectTransform on the same object.
        rectCanvas_ = o.getComponent<Canvas>();
        if (!rectCanvas_) rectParent_ = o.getComponent<RectTransform>();
    }
    // Not under a canvas: the whole output, as a root canvas would be.
    if (!rectCanvas_ && !rectParent_) rectCanvas_ = gameObject().getComponent<Canvas>();
    canvas_ = gameObject().getComponentInParent<Canvas>();
    foundAt_ = GameObject::structureVersion();
}

RectTransform::Rect RectTransform::parentRect() const {
    if (foundAt_ != GameObject::structureVersion()) findAbove();
    if (rectCanvas_) return {{}, rectCanvas_->pixelSize()};
    if (rectParent_) return rectParent_->canvasRect();
    return {{}, Canvas::outputSize(scene())};
}

RectTransform::Rect RectTransform::anchorSpan(const Rect& parent) const {
    return {parent.min + scaled(parent.size(), anchorMin), parent.min + scaled(parent.size(), anchorMax)};
}

// The rectangle relative to the pivot point. In a 1280 x 720 parent, anchors and pivot at (0.5,
// 0.5) with sizeDelta (200, 100) give a span of no size and a rectangle from (-100, -50) to (100,
// 50); positionIn puts the pivot at (640, 360), so canvasRect runs from (540, 310) to (740, 410).
RectTransform::Rect RectTransform::rectIn(const Rect& parent) const {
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

// Moving the offset by the difference leaves the anchors alone and works for any of them.
void RectTransform::setPosition(Vec2 canvasPoint) { anchoredPosition += canvasPoint - position(); }

RectTransform::Rect RectTransform::canvasRect() const {
    Rect parent = parentRect();
    Made now{anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, parent, {}};
    if (made_) {
        // The old result is copied in first, so the comparison turns on the inputs alone.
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
    // Lower left, upper left, upper right, lower right.
    return {r.min, Vec2{r.min.x, r.max.y}, r.max, Vec2{r.max.x, r.min.y}};
}

std::optional<Vec2> RectTransform::screenPointToLocalPoint(Vec2 screenPoint) const {
    if (!canvas()) return std::nullopt;
    // Local points are measured from the pivot, not from a corner.
    return screenPoint - position();
}

Canvas* RectTransform::canvas() const {
    if (foundAt_ != GameObject::structureVersion()) findAbove();
    return canvas_;
}

}  // namespace ka
