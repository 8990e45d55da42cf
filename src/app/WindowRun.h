#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "app/DesktopSticks.h"
#include "app/InputScriptFeeder.h"
#include "app/StickRecorder.h"
#include "platform/render/FrameStats.h"
#include "platform/render/WindowFrontEnd.h"

namespace ka {

class Engine;
class InputScript;
struct RunOptions;

// The seed and the game-state fields a run was started with, as a recording gives them back.
struct RunSetup {
    std::uint64_t seed = 1;
    std::vector<std::pair<std::string, std::string>> fields;
};

// The game in a window, the first scene already loaded: touches, the mouse, keys and game pads
// play, and the input script when there is one. frame() runs one frame and says whether the run
// goes on; the caller's loop (FrameLoop) calls it, so that a browser can give one frame at a time.
class WindowRun {
public:
    WindowRun(Engine& engine, const RunOptions& options, const RunSetup& setup, const InputScript* script);
    ~WindowRun();

    // False (with the reason logged) when no window or recording could be opened.
    bool ready() const { return ready_; }
    bool frame();

private:
    Engine& engine_;
    WindowFrontEnd window_;
    std::optional<DesktopSticks> desktop_;
    std::optional<InputScriptFeeder> scripted_;
    std::optional<StickRecorder> recorder_;
    std::optional<FrameStats> stats_;
    std::chrono::steady_clock::time_point last_;
    bool ready_ = false;
};

}  // namespace ka
