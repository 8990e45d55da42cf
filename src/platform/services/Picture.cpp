/*
 * Turns raw RGBA pixels into a mosaic of the same size: each square cell is summed, averaged and
 * written back over all its pixels.
 */
#include "platform/services/Picture.h"

#include <algorithm>
#include <cmath>

namespace ka {

BitmapPtr Picture::toBitmap(int maxColumns) const {
    // The loops below index rgba by width and height without further checks, so a short buffer
    // must stop here.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        return std::make_shared<const Bitmap>(0, 0, std::vector<std::uint8_t>{});
    }
    std::vector<std::uint8_t> cells(static_cast<size_t>(width) * height * 4);
    // Rounding up keeps the column limit: 100 pixels for 48 columns gives 2.08, so cells of 3 and
    // 34 columns. A limit below 1 counts as 1.
    int cell = std::max(1, static_cast<int>(std::ceil(static_cast<float>(width) / std::max(1, maxColumns))));
    for (int top = 0; top < height; top += cell) {
        for (int left = 0; left < width; left += cell) {
            int right = std::min(width, left + cell);
            int bottom = std::min(height, top + cell);
            float sum[4] = {0, 0, 0, 0};
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                }
            }
            // Cells at the right and bottom edges may be cut short, so the divisor is the pixels
            // really summed.
            float n = static_cast<float>((right - left) * (bottom - top));
            std::uint8_t average[4];
            for (int c = 0; c < 4; ++c) average[c] = static_cast<std::uint8_t>(std::lround(std::clamp(sum[c] / n, 0.0f, 255.0f)));
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) std::copy_n(average, 4, &cells[(static_cast<size_t>(y) * width + x) * 4]);
            }
        }
    }
    return std::make_shared<const Bitmap>(width, height, std::move(cells));
}

}  // namespace ka
