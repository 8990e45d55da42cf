/*
 * Draws a scene in software into a surface in memory, whose pixels can then be read singly or
 * written out as a PNG. The constructor stacks surface, renderer and painter, each built on the
 * one before; if either of the first two fails, painter_ stays null and render does nothing. Both
 * readers go straight to the surface, so they show what the last render left there. Saving encodes
 * the whole image in memory and touches the file only once that has succeeded.
 */
#include "platform/render/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>
#include <optional>
#include <string>
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/render/SdlPainter.h"

namespace ka {
namespace {

// The surface as PNG bytes, encoded in memory: the image library does not check its own writes,
// so the file is written by us afterwards.
std::optional<std::string> encodePng(SDL_Surface* surface) {
    std::string bytes;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return std::nullopt;
    sink->hidden.unknown.data1 = &bytes;
    sink->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size()); };
    sink->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // Only asking where the end is, which is where every write goes.
        return offset == 0 && whence != RW_SEEK_SET ? SDL_RWsize(self) : -1;
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // Writes arrive as count items of size bytes; the result is in items too, so a full write
    // returns count, not the byte total.
    sink->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    sink->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    // The 1 makes the call close sink, which frees it through the callback above; bytes belongs to
    // this function and outlives it.
    int encoded = IMG_SavePNG_RW(surface, sink, 1);
    if (encoded != 0) return std::nullopt;
    return bytes;
}

}  // namespace

OffscreenTarget::OffscreenTarget(int width, int height, FontPaths fonts) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::error(std::string("Offscreen surface not created: ") + SDL_GetError());
        return;
    }
    painter_ = std::make_unique<SdlPainter>(renderer_, std::move(fonts));
}

OffscreenTarget::~OffscreenTarget() {
    // Reverse order of creation: the painter works through renderer_, which in turn draws into
    // surface_.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::render(Scene& scene) {
    if (!painter_) return;
    sceneRenderer_.render(scene, *painter_);
    // SDL may queue draw calls; presenting flushes them into the surface's memory.
    SDL_RenderPresent(renderer_);
    painter_->endFrame();
}

Color OffscreenTarget::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // SDL's row 0 is the top one, so with a height of 720, y = 0 reads row 719. The pitch counts
    // bytes, hence the Uint8 pointer.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
    Uint8 r, g, b, a;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool OffscreenTarget::savePng(const std::filesystem::path& file) const {
    if (!surface_ || !renderer_) {
        Log::error("Screenshot " + file.string() + " not written: no offscreen surface");
        return false;
    }
    std::optional<std::string> png = encodePng(surface_);
    if (!png) {
        Log::error("Screenshot " + file.string() + " not written: " + IMG_GetError());
        return false;
    }
    if (std::string problem = RegularFile::write(file, *png); !problem.empty()) {
        Log::error("Screenshot " + file.string() + " not written: " + problem);
        return false;
    }
    return true;
}

}  // namespace ka
