#include "app/WindowRun.h"

#include <cstdio>
#include <cstdlib>
#include "app/RunOptions.h"
#include "platform/Engine.h"
#include "platform/Settings.h"
#include "platform/audio/AudioBackend.h"

namespace ka {
namespace {

// KA_FRAME_STATS=N measures the first N frames, prints their times and ends the run
// (bench/window_frame_time.sh).
std::optional<FrameStats> frameStatsRequested() {
    const char* frames = std::getenv("KA_FRAME_STATS");
    if (!frames || std::atoi(frames) <= 0) return std::nullopt;
    return FrameStats(std::atoi(frames));
}

}  // namespace

WindowRun::WindowRun(Engine& engine, const RunOptions& options, const RunSetup& setup, const InputScript* script)
    : engine_(engine), window_({.fonts = FontPaths::fromSettings(engine.settings(), engine.fontDir())}) {
    if (!window_.ready()) {
        std::fprintf(stderr, "error: no window could be opened\n");
        return;
    }
    // Inside out: the window, the keys and pads, a script, the recorder.
    desktop_.emplace(engine.settings(), &window_);
    FrontEnd* front = &*desktop_;
    std::vector<const StickFingers*> sources{&desktop_->fingers()};
    if (script) {
        front = &scripted_.emplace(*script, front);
        sources.push_back(&scripted_->fingers());
    }
    if (!options.recordScript.empty()) {
        front = &recorder_.emplace(options.recordScript, setup.seed, setup.fields, sources, front);
        if (!recorder_->ready()) {
            std::fprintf(stderr, "error: %s: cannot be written\n", options.recordScript.string().c_str());
            return;
        }
    }
    engine.setFrontEnd(front);
    engine.setAudio(AudioBackend::openDevice());
    stats_ = frameStatsRequested();
    last_ = std::chrono::steady_clock::now();
    ready_ = true;
}

WindowRun::~WindowRun() { engine_.setFrontEnd(nullptr); }

bool WindowRun::frame() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point now = Clock::now();
    double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    engine_.runFrame(elapsed);
    if (stats_) {
        stats_->record(std::chrono::duration<double>(Clock::now() - now).count());
        if (stats_->complete()) {
            std::printf("%s\n", stats_->summary().c_str());
            engine_.requestQuit();
        }
    }
    return !engine_.quitRequested();
}

}  // namespace ka
