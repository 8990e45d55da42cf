#pragma once

namespace ka {

class Engine;

// What drives a frame from outside: a window, or nothing at all (headless).
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Gathers this frame's input into the engine before any step runs.
    virtual void pollInput(Engine&) {}
    // Draws the frame once every behaviour has run.
    virtual void present(Engine&) {}
};

}  // namespace ka
