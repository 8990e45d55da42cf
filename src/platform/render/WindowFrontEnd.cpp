#include "platform/render/WindowFrontEnd.h"

#include <SDL.h>
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/render/SdlPainter.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ka {
namespace {

// A software GL driver (Mesa's, on a machine without a GPU or a virtual display) allocates
// megabytes of triangle bins each frame and frees them at the swap; by default the C library
// hands that memory back to the system at once and every frame faults it in again, page by page.
// Kept, the memory is simply reused.
void keepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(Options options) {
    keepFreedMemory();
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoStarted_) {
        Log::error(std::string("No video: ") + SDL_GetError());
        return;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::error(std::string("No window: ") + SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        Log::warning(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        Log::error(std::string("No renderer: ") + SDL_GetError());
        return;
    }
    // Pads already plugged in arrive as device-added events, like those plugged in later.
    padsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::info(std::string("Renderer: ") + info.name);
    painter_ = std::make_unique<SdlPainter>(renderer_, std::move(options.fonts));
}

WindowFrontEnd::~WindowFrontEnd() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (padsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowFrontEnd::pollInput(Engine& engine) {
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    SdlInputTranslator::Sizes sizes{{static_cast<float>(windowWidth), static_cast<float>(windowHeight)},
                                    {static_cast<float>(outputWidth), static_cast<float>(outputHeight)}};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Escape is the back key, which the game answers; closing the window ends the run.
        if (event.type == SDL_QUIT) engine.requestQuit();
        if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F11) toggleFullscreen();
        inputTranslator_.translate(event, engine.input(), sizes);
    }
}

void WindowFrontEnd::toggleFullscreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowFrontEnd::present(Engine& engine) {
    if (!painter_) return;
    sceneRenderer_.render(engine.scene(), *painter_);
    SDL_RenderPresent(renderer_);
    painter_->endFrame();
}

}  // namespace ka
