#include "platform/FrameLoop.h"

#include <memory>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace ka {

#ifdef __EMSCRIPTEN__

namespace {

void browserFrame(void* held) {
    if (!(*static_cast<std::function<bool()>*>(held))()) emscripten_cancel_main_loop();
}

}  // namespace

void FrameLoop::run(std::function<bool()> frame) {
    // Kept for the page's life: the browser calls it after run() has returned.
    auto* held = new std::function<bool()>(std::move(frame));
    // 0: at the display's refresh (requestAnimationFrame); false: return now, unwind nothing.
    emscripten_set_main_loop_arg(browserFrame, held, 0, false);
}

bool FrameLoop::returnsAtOnce() { return true; }

#else

void FrameLoop::run(std::function<bool()> frame) {
    while (frame()) {
    }
}

bool FrameLoop::returnsAtOnce() { return false; }

#endif

}  // namespace ka
