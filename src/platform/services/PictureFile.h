#pragma once
#include <filesystem>
#include <optional>
#include "platform/services/Picture.h"

namespace ka {

// Pictures kept as files (PNG or anything the image library reads), decoded to RGBA.
class PictureFile {
public:
    static constexpr std::size_t kMaxBytes = 8u << 20;
    static constexpr int kMaxSide = 4096;

    // Nothing for a file that is missing, not regular, too large or not a picture.
    static std::optional<Picture> read(const std::filesystem::path& file);
};

}  // namespace ka
