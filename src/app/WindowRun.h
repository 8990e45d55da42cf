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
#include "app/MenuOnline.h"
#include "app/RunOptions.h"
#include "app/RunSetup.h"
#include "app/StickRecorder.h"
#include "platform/render/FrameStats.h"
#include "platform/render/WindowFrontEnd.h"

namespace ka {

class Engine;
class GameFieldRegistry;
class InputScript;
class NetLink;

// The game in a window, the first scene already loaded: touches, the mouse, keys and game pads
// play, and the input script when there is one. frame() runs one frame and says whether the run
// goes on; the caller's loop (FrameLoop) calls it, so that a browser can give one frame at a time.
// With a line to another player the fight is an online match (this side's keys, pads and script
// play this side's colour); when it ends the game goes back to the menu. The menu's online games
// (MenuOnline) start their match here, each in a fresh engine made from the run header as the
// command line makes it, so that both sides start from the same state whatever the menus did.
class WindowRun {
public:
    WindowRun(std::shared_ptr<Engine> engine, const RunOptions& options, const GameFieldRegistry& fields,
              const RunSetup& setup, const InputScript* script, std::shared_ptr<NetLink> link = nullptr);
    ~WindowRun();

    // False (with the reason logged) when no window or recording could be opened.
    bool ready() const { return ready_; }
    bool frame();
    // Ends the run's recording: false (with a line naming it) when it did not reach its file whole.
    bool finish();
    // The engine running now: the first one, or the last match's.
    Engine& engine() { return *engine_; }

private:
    void beginMatch(std::shared_ptr<NetLink> link, const RunSetup& setup, LockstepMatch::Role role);
    void startMenuMatch(MenuOnline::Ready ready);
    void endOnlineMatch();
    // The page's card while a game its address asked for opens.
    void showPageCard();

    std::shared_ptr<Engine> engine_;
    RunOptions options_;
    const GameFieldRegistry& fields_;
    WindowFrontEnd window_;
    std::optional<DesktopSticks> desktop_;
    std::optional<InputScriptFeeder> scripted_;
    // Where the match takes this side's hands from: the script over the keys, or the keys.
    FrontEnd* hands_ = nullptr;
    std::optional<LockstepMatch> match_;
    std::shared_ptr<NetLink> link_;
    MenuOnline lobby_;
    bool startNoticeShown_ = false;
    bool matchEnded_ = false;
    bool pageCard_ = false;
    std::string cardKind_;
    std::string cardDetail_;
    std::optional<StickRecorder> recorder_;
    std::filesystem::path recordScript_;
    std::optional<FrameStats> stats_;
    std::chrono::steady_clock::time_point last_;
    bool ready_ = false;
};

}  // namespace ka
