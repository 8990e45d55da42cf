#pragma once
#include <filesystem>
#include <memory>
#include "platform/Math.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace ka {

class Scene;
class SdlPainter;

// A software-rendered surface the size of a screen: screenshots, and the one path whose pixels
// tests may compare.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height, FontPaths fonts = {});
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool ready() const { return painter_ != nullptr; }
    void render(Scene& scene);
    // The colour at a pixel, origin at the lower left.
    Color pixel(int x, int y) const;
    // False (and a log line) when the file could not be written.
    bool savePng(const std::filesystem::path& file) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    Renderer sceneRenderer_;
};

}  // namespace ka
