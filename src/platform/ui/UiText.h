#pragma once
#include <string>
#include "platform/Math.h"
#include "platform/render/Drawable.h"
#include "platform/render/Painter.h"

namespace ka {

// UI text inside its RectTransform: aligned to its left edge, centre or right edge, centred
// vertically.
class UiText : public Drawable {
public:
    UiText() { screenSpace = true; }

    std::string text;
    Color color{1, 1, 1, 1};
    float fontSize = 32;  // pixels
    TextAlign alignment = TextAlign::Center;
    bool bold = false;

    void draw(Painter& painter, const Camera& camera) override;
};

}  // namespace ka
