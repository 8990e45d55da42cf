#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace ka {

// Pixels to copy onto the screen whole: width × height, RGBA 8 bits each, rows from the top. A
// painter uploads a bitmap once and copies it each frame; each bitmap made has its own id, which
// the painter's upload is kept by, so its pixels must not change once it is shared.
class Bitmap {
public:
    Bitmap(int width, int height, std::vector<std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    std::uint64_t id() const { return id_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t id_;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

}  // namespace ka
