#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "app/DesktopSticks.h"
#include "app/InputScriptFeeder.h"
#include "app/LockstepMatch.h"
#include "app/RunSetup.h"
#include "app/StickRecorder.h"
#include "platform/render/FrameStats.h"
#include "platform/render/WindowFrontEnd.h"

namespace ka {

class Engine;
class InputScript;
class NetLink;
struct RunOptions;

// The game in a window, the first scene already loaded: touches, the mouse, keys and game pads
// play, and the input script when there is one. frame() runs one frame and says whether the run
// goes on; the caller's loop (FrameLoop) calls it, so that a browser can give one frame at a time.
// With a line to another player the fight is an online match (this side's keys, pads and script
// play this side's colour); when it ends the game goes back to the menu.
class WindowRun {
public:
    WindowRun(Engine& engine, const RunOptions& options, const RunSetup& setup, const InputScript* script,
              NetLink* link = nullptr);
    ~WindowRun();

    // False (with the reason logged) when no window or recording could be opened.
    bool ready() const { return ready_; }
    bool frame();
    // Ends the run's recording: false (with a line naming it) when it did not reach its file whole.
    bool finish();

private:
    void endOnlineMatch();

    Engine& engine_;
    WindowFrontEnd window_;
    std::optional<DesktopSticks> desktop_;
    std::optional<InputScriptFeeder> scripted_;
    std::optional<LockstepMatch> match_;
    NetLink* link_ = nullptr;
    bool startNoticeShown_ = false;
    bool matchEnded_ = false;
    std::optional<StickRecorder> recorder_;
    std::filesystem::path recordScript_;
    std::optional<FrameStats> stats_;
    std::chrono::steady_clock::time_point last_;
    bool ready_ = false;
};

}  // namespace ka
