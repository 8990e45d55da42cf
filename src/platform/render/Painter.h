#pragma once
#include <span>
#include <string_view>
#include "platform/Math.h"

namespace ka {

class Bitmap;

// One vertex of a filled triangle, in output pixels with the origin at the lower left.
struct Vertex {
    Vec2 position;
    Color color;
};

enum class TextAlign { Left, Center, Right };

// What everything on screen is drawn with: coloured triangles and text, in output pixels with
// the origin at the lower left. The window and the offscreen surface both implement it.
class Painter {
public:
    virtual ~Painter() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void clear(Color c) = 0;
    virtual void triangles(std::span<const Vertex> vertices, std::span<const int> indices) = 0;
    // The bitmap stretched over the upright rectangle from min to max, each pixel a sharp
    // square (no smoothing), its colours multiplied by tint.
    virtual void bitmap(const Bitmap& pixels, Vec2 min, Vec2 max, Color tint) = 0;
    // Text whose baseline-independent box is centred vertically on anchor.y and aligned on anchor.x.
    virtual void text(std::string_view utf8, Vec2 anchor, float sizePixels, Color color, TextAlign align,
                      bool bold = false) = 0;
    virtual Vec2 measureText(std::string_view utf8, float sizePixels, bool bold = false) = 0;
    // Whether curves should be cut into no more segments than their size on screen needs: true for
    // a renderer that pays for every triangle it is sent more than for the pixels it fills.
    virtual bool fitsCurvesToSize() const { return false; }
};

}  // namespace ka
