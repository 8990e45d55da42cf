#include "platform/render/WindowFrontEnd.h"

#include <SDL.h>
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/SdlPainter.h"

namespace ka {

WindowFrontEnd::WindowFrontEnd(Options options) {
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
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::info(std::string("Renderer: ") + info.name);
    painter_ = std::make_unique<SdlPainter>(renderer_, std::move(options.fonts));
}

WindowFrontEnd::~WindowFrontEnd() {
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowFrontEnd::pollInput(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) engine.requestQuit();
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) engine.requestQuit();
    }
}

void WindowFrontEnd::present(Engine& engine) {
    if (!painter_) return;
    sceneRenderer_.render(engine.scene(), *painter_);
    SDL_RenderPresent(renderer_);
    painter_->endFrame();
}

}  // namespace ka
