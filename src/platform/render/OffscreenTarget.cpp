/*
 * Draws a scene in software into a memory surface, to be read by pixel or saved as PNG. If the
 * surface or its renderer can't be created there is no painter, and render() does nothing.
 */
#include "platform/render/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>
#include "platform/Log.h"
#include "platform/render/SdlPainter.h"

namespace ka {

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
    // Released in reverse of creation, since the painter uses the renderer and the renderer draws
    // into the surface.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenTarget::render(Scene& scene) {
    if (!painter_) return;
    sceneRenderer_.render(scene, *painter_);
    // Flushes the drawing SDL may still have queued, so the surface holds the whole frame.
    SDL_RenderPresent(renderer_);
    painter_->endFrame();
}

Color OffscreenTarget::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    // Rows are stored from the top: with height 100, y 0 reads row 99. The pitch is in bytes,
    // hence the byte pointer.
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
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        Log::error("Screenshot " + file.string() + " not written: " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace ka
