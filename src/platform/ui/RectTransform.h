#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include "platform/Component.h"
#include "platform/Math.h"

namespace ka {

class Canvas;

// Where a UI element sits, in canvas pixels with the origin at the lower left, relative to its
// parent's rect (a canvas is the root rect: the whole output). The anchors are fractions of the
// parent rect; the pivot is a fraction of this rect; anchoredPosition moves the pivot away from
// the anchors' reference point; sizeDelta is what the rect adds to the anchors' span. Rotation
// and scale of the transform play no part.
class RectTransform : public Component {
public:
    struct Rect {
        Vec2 min, max;
        float width() const { return max.x - min.x; }
        float height() const { return max.y - min.y; }
        Vec2 size() const { return max - min; }
        Vec2 center() const { return (min + max) * 0.5f; }
        bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
        bool operator==(const Rect&) const = default;
    };

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 anchoredPosition{};

    // The rect relative to the pivot.
    Rect rect() const;
    // The rect in canvas pixels.
    Rect canvasRect() const;
    // Lower-left, upper-left, upper-right, lower-right, in canvas pixels.
    std::array<Vec2, 4> worldCorners() const;
    // The pivot in canvas pixels; setting it moves anchoredPosition.
    Vec2 position() const;
    void setPosition(Vec2 canvasPoint);

    // A screen point relative to the pivot; nothing when this rect is on no canvas.
    std::optional<Vec2> screenPointToLocalPoint(Vec2 screenPoint) const;

    Canvas* canvas() const;

private:
    Rect parentRect() const;
    Rect anchorSpan(const Rect& parent) const;
    Rect rectIn(const Rect& parent) const;
    Vec2 positionIn(const Rect& parent) const;

    // The last canvas rect and what it was made from: while neither the fields above nor the
    // parent's rect change, asking again costs a comparison, not a walk up the hierarchy.
    struct Made {
        Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect parent;
        Rect canvas;
        bool operator==(const Made&) const = default;
    };
    mutable std::optional<Made> made_;
    // What the parent rect comes from and the canvas above, found by walking up the hierarchy
    // and kept until its structure changes (GameObject::structureVersion).
    void findAbove() const;
    mutable std::uint64_t foundAt_ = 0;
    mutable const Canvas* rectCanvas_ = nullptr;
    mutable const RectTransform* rectParent_ = nullptr;
    mutable Canvas* canvas_ = nullptr;
};

}  // namespace ka
