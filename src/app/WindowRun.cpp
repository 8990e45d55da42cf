#include "app/WindowRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>
#include "app/DesktopSticks.h"
#include "app/InputScriptFeeder.h"
#include "app/RunOptions.h"
#include "app/StickRecorder.h"
#include "platform/Engine.h"
#include "platform/Settings.h"
#include "platform/audio/AudioBackend.h"
#include "platform/render/FrameStats.h"
#include "platform/render/WindowFrontEnd.h"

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

int runWindow(Engine& engine, const RunOptions& options, const RunSetup& setup, const InputScript* script) {
    WindowFrontEnd window({.fonts = FontPaths::fromSettings(engine.settings(), engine.fontDir())});
    if (!window.ready()) {
        std::fprintf(stderr, "error: no window could be opened\n");
        return 1;
    }
    // Inside out: the window, the keys and pads, a script, the recorder.
    DesktopSticks desktop(engine.settings(), &window);
    FrontEnd* front = &desktop;
    std::vector<const StickFingers*> sources{&desktop.fingers()};
    std::optional<InputScriptFeeder> scripted;
    if (script) {
        front = &scripted.emplace(*script, front);
        sources.push_back(&scripted->fingers());
    }
    std::optional<StickRecorder> recorder;
    if (!options.recordScript.empty()) {
        front = &recorder.emplace(options.recordScript, setup.seed, setup.fields, sources, front);
        if (!recorder->ready()) {
            std::fprintf(stderr, "error: %s: cannot be written\n", options.recordScript.string().c_str());
            return 1;
        }
    }
    engine.setFrontEnd(front);
    engine.setAudio(AudioBackend::openDevice());
    std::optional<FrameStats> stats = frameStatsRequested();

    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    while (!engine.quitRequested()) {
        Clock::time_point now = Clock::now();
        double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        engine.runFrame(elapsed);
        if (!stats) continue;
        stats->record(std::chrono::duration<double>(Clock::now() - now).count());
        if (stats->complete()) {
            std::printf("%s\n", stats->summary().c_str());
            engine.requestQuit();
        }
    }
    engine.setFrontEnd(nullptr);
    if (recorder && !recorder->finish()) {
        std::fprintf(stderr, "error: %s: cannot be written\n", options.recordScript.string().c_str());
        return 1;
    }
    return 0;
}

}  // namespace ka
