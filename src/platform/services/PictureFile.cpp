#include "platform/services/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include "platform/Assets.h"
#include "platform/Log.h"

namespace ka {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The picture's size as its PNG header gives it, read before anything is decoded: a small file can
// describe a huge picture, and decoding first would spend the memory before the size is known.
// Empty when the size is acceptable; otherwise why not.
std::string headerProblem(std::string_view bytes, int& width, int& height) {
    // The signature, then the header chunk: its length, "IHDR", the width and the height.
    constexpr std::size_t kHeaderEnd = 24;
    if (bytes.size() < kHeaderEnd || !bytes.starts_with(kPngSignature) || bytes.substr(12, 4) != "IHDR") {
        return "not a PNG picture";
    }
    std::uint32_t w = bigEndian32(bytes, 16);
    std::uint32_t h = bigEndian32(bytes, 20);
    if (w == 0 || h == 0) return "not a PNG picture";
    if (w > PictureFile::kMaxSide || h > PictureFile::kMaxSide) {
        return std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
               std::to_string(PictureFile::kMaxSide) + " a side";
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return {};
}

}  // namespace

std::optional<Picture> PictureFile::read(const std::filesystem::path& file) {
    std::string problem;
    std::optional<std::string> bytes = Assets::readFile(file, kMaxBytes, problem);
    int width = 0;
    int height = 0;
    if (bytes) problem = headerProblem(*bytes, width, height);
    if (!problem.empty()) {
        Log::warning("Picture " + file.string() + " not read: " + problem);
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* decoded = stream ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr;
    SDL_Surface* rgba = decoded && decoded->w == width && decoded->h == height
                            ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0)
                            : nullptr;
    if (decoded) SDL_FreeSurface(decoded);
    if (!rgba) {
        Log::warning("Picture " + file.string() + " not read: not a picture");
        return std::nullopt;
    }
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.resize(static_cast<size_t>(width) * height * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < height; ++y) {
        std::memcpy(&picture.rgba[static_cast<size_t>(y) * width * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(width) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace ka
