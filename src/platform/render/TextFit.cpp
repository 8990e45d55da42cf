/*
 * Fits text to a box by measuring it with the painter, scaling its size by the ratio of widths and
 * measuring again; a separate list keeps the distinct overflows passed to note.
 */
#include "platform/render/TextFit.h"

#include <algorithm>
#include "platform/render/Painter.h"

namespace ka {

float TextFit::fittedSize(Painter& painter, std::string_view text, float sizePixels, float boxWidth, bool bold) {
    if (text.empty() || sizePixels <= 0 || boxWidth <= 0) return sizePixels;
    float width = painter.measureText(text, sizePixels, bold).x;
    if (width <= boxWidth) return sizePixels;
    // Glyphs do not scale exactly with the size: a little under the ratio, and measured again.
    float size = sizePixels * boxWidth / width * 0.98f;
    if (painter.measureText(text, size, bold).x > boxWidth) size *= 0.95f;
    // Size 40 measuring 200 wide for a box of 80 gives 15.68, raised here to 20: the text then
    // stays too wide, which fits can detect.
    return std::max(size, sizePixels * kSmallest);
}

bool TextFit::fits(Painter& painter, std::string_view text, float sizePixels, float boxWidth, bool bold) {
    return text.empty() || boxWidth <= 0 || painter.measureText(text, sizePixels, bold).x <= boxWidth + 0.5f;
}

void TextFit::note(std::string_view name, std::string_view text) {
    bool known = std::any_of(overflows_.begin(), overflows_.end(), [&](const Overflow& o) { return o.name == name && o.text == text; });
    // The cap also bounds the linear search above, which runs on each call.
    if (known || overflows_.size() >= kMaxNoted) return;
    overflows_.push_back({std::string(name), std::string(text)});
}

}  // namespace ka
