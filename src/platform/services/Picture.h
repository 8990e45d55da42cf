#pragma once
#include <cstdint>
#include <vector>
#include "platform/render/Sprite.h"

namespace ka {

// A downloaded bitmap: width × height pixels, RGBA 8 bits each, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // A vector sprite covering (0, 0) to (width, height) with its origin at the lower left. The
    // renderer draws flat shapes only, so the bitmap is averaged into at most maxColumns columns
    // of square cells.
    SpritePtr toSprite(int maxColumns = 48) const;
};

}  // namespace ka
