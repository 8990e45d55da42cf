/*
 * Reads a picture file into memory, decodes it with SDL_image and copies the pixels into a tightly
 * packed Picture. The size is limited twice: in bytes before decoding, and in pixels per side
 * after it.
 */
#include "platform/services/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <string>
#include "platform/Assets.h"
#include "platform/Log.h"

namespace ka {

std::optional<Picture> PictureFile::read(const std::filesystem::path& file) {
    std::string problem;
    std::optional<std::string> bytes = Assets::readFile(file, kMaxBytes, problem);
    if (!bytes) {
        Log::warning("Picture " + file.string() + " not read: " + problem);
        return std::nullopt;
    }
    // The stream borrows the bytes rather than copying them, so they must outlive the decoding.
    // The 1 passed to IMG_Load_RW makes it close the stream, even on failure.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        Log::warning("Picture " + file.string() + " not read: not a picture");
        return std::nullopt;
    }
    // On a little-endian machine this format lies in memory as R, G, B, A, the order Picture
    // holds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return std::nullopt;
    std::optional<Picture> picture;
    if (rgba->w > 0 && rgba->h > 0 && rgba->w <= kMaxSide && rgba->h <= kMaxSide) {
        picture.emplace();
        picture->width = rgba->w;
        picture->height = rgba->h;
        picture->rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // Copied row by row because a surface's pitch may include padding after the pixels,
            // which Picture has no room for.
            std::memcpy(&picture->rgba[static_cast<size_t>(y) * rgba->w * 4],
                        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                        static_cast<size_t>(rgba->w) * 4);
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace ka
