#include "platform/services/Picture.h"

#include <algorithm>
#include <cmath>

namespace ka {

SpritePtr Picture::toSprite(int maxColumns) const {
    auto sprite = std::make_shared<Sprite>();
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return sprite;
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
            float n = static_cast<float>((right - left) * (bottom - top)) * 255.0f;
            Vec2 size{static_cast<float>(right - left), static_cast<float>(bottom - top)};
            // Rows count from the top of the bitmap, sprite y grows upwards.
            Vec2 center{left + size.x * 0.5f, height - top - size.y * 0.5f};
            sprite->roundedBox(size, 0, Color{sum[0] / n, sum[1] / n, sum[2] / n, sum[3] / n}, {center});
        }
    }
    return sprite;
}

}  // namespace ka
