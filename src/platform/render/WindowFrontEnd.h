#pragma once
#include <memory>
#include <string>
#include "platform/FrontEnd.h"
#include "platform/input/SdlInputTranslator.h"
#include "platform/render/Fonts.h"
#include "platform/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace ka {

class SdlPainter;

// The game in a resizable desktop window: an accelerated, vsynced renderer when there is one,
// the software renderer otherwise.
class WindowFrontEnd : public FrontEnd {
public:
    struct Options {
        std::string title = "Knockabout";
        int width = 1280;
        int height = 720;
        FontPaths fonts;
    };

    explicit WindowFrontEnd(Options options);
    ~WindowFrontEnd() override;
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // False (and a log line) when no window or renderer could be made.
    bool ready() const { return painter_ != nullptr; }

    void pollInput(Engine& engine) override;
    void present(Engine& engine) override;
    // F11: the desktop's full screen and back.
    void toggleFullscreen();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    Renderer sceneRenderer_;
    SdlInputTranslator inputTranslator_;
    bool videoStarted_ = false;
    bool padsStarted_ = false;
};

}  // namespace ka
