#pragma once
#include <string>
#include "platform/render/Drawable.h"
#include "platform/render/Painter.h"

namespace ka {

// Text at its object's position. In world space (the default) the size is in world units and the
// label follows the camera; with screenSpace set, the position and size are in output pixels.
class TextLabel : public Drawable {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 0.5f;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    // The width it must fit in, in its own units (world or pixels); 0 leaves it unbounded.
    float boxWidth = 0;

    void draw(Painter& painter, const Camera& camera) override;
};

}  // namespace ka
