#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>
#include "platform/Math.h"

namespace ka {

class Painter;

// Text that shrinks to fit its box. A label whose text would need to go below kSmallest of its
// size to fit is drawn at that size and noted as overflowing: what the run report lists.
class TextFit {
public:
    static constexpr float kSmallest = 0.5f;
    static constexpr std::size_t kMaxNoted = 256;

    struct Overflow {
        std::string name;
        std::string text;
    };

    // The size to draw text at so that it fits box in width (in the painter's pixels; 0 does not
    // bound): its own size, or smaller down to kSmallest of it.
    static float fittedSize(Painter& painter, std::string_view text, float sizePixels, float boxWidth, bool bold);
    // Whether text drawn at that size stays within the width.
    static bool fits(Painter& painter, std::string_view text, float sizePixels, float boxWidth, bool bold);

    // A label (by its object's name) overflowed with this text in a frame drawn.
    void note(std::string_view name, std::string_view text);
    const std::vector<Overflow>& overflows() const { return overflows_; }

private:
    std::vector<Overflow> overflows_;
};

}  // namespace ka
