#pragma once
#include <filesystem>
#include <optional>
#include "platform/services/Picture.h"

namespace ka {

// Pictures kept as PNG files, decoded to RGBA. The size is read from the header before anything
// is decoded, so that a picture takes at most kMaxSide x kMaxSide pixels of memory.
class PictureFile {
public:
    static constexpr std::size_t kMaxBytes = 8u << 20;
    static constexpr int kMaxSide = 4096;

    // Nothing (logged) for a file that is missing, not regular, too large, not a PNG picture or
    // more than kMaxSide pixels a side.
    static std::optional<Picture> read(const std::filesystem::path& file);
};

}  // namespace ka
