#pragma once
#include <cstdint>
#include <vector>
#include "platform/render/Bitmap.h"

namespace ka {

// A downloaded bitmap: width × height pixels, RGBA 8 bits each, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The picture as shown: averaged into at most maxColumns columns of square cells, each of
    // its width × height pixels the colour of its cell (a mosaic, drawn with sharp edges). Empty
    // (0 × 0) when the pixels do not fill the size.
    BitmapPtr toBitmap(int maxColumns = 48) const;
};

}  // namespace ka
