#pragma once
#include <functional>

namespace ka {

// Runs a windowed game one frame at a time until frame() returns false. On the desktop run()
// returns after the last frame. A browser page must never block its own loop: there run()
// returns at once and the browser calls frame() once per display refresh for as long as the page
// lives, so whatever frame() uses must be owned by it (captured), not borrowed from the caller.
class FrameLoop {
public:
    static void run(std::function<bool()> frame);
    // True where run() returns before the frames are over (a browser page).
    static bool returnsAtOnce();
};

}  // namespace ka
