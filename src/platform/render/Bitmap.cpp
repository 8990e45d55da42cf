/*
 * Takes over the pixel buffer and numbers bitmaps from 1, atomically across threads.
 */
#include "platform/render/Bitmap.h"

#include <atomic>

namespace ka {

Bitmap::Bitmap(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {
    static std::atomic<std::uint64_t> made{0};
    id_ = ++made;
}

}  // namespace ka
