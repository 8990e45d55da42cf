#include "app/Launcher.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include "app/CommandLine.h"
#include "app/FreshEngine.h"
#include "app/InputScriptFeeder.h"
#include "app/LockstepMatch.h"
#include "app/OnlinePlay.h"
#include "app/RunReport.h"
#include "app/StickRecorder.h"
#include "app/WindowRun.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/GameFieldRegistry.h"
#include "platform/net/NetLink.h"
#include "platform/physics/Physics.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/FullScreenPanel.h"
#include "publisher/HousePanels.h"
#include "publisher/SDKClientFactory.h"

namespace ka {
namespace {

// A headless run must never open a display or a sound card; SDL reads these when it starts.
void keepOffDevices() {
    // The last argument 0 keeps a driver the environment already names.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// The steps in slices of --hash-every, the hash after each slice (and after the last, shorter one),
// so that two builds' lines show the first step at which they part.
void runHeadless(Engine& engine, const RunOptions& options, std::ostream& out) {
    if (options.hashEvery == 0) {
        engine.runPhysicsSteps(options.steps);
        return;
    }
    for (int done = 0; done < options.steps && !engine.quitRequested();) {
        int slice = std::min(options.hashEvery, options.steps - done);
        engine.runPhysicsSteps(slice);
        done += slice;
        out << "step " << engine.stepCount() << " world_hash " << Physics::hashText(engine.physics().worldHash()) << "\n";
    }
    out << std::flush;
}

}  // namespace

bool Launcher::writeOutputs(Engine& engine, const RunOptions& options, std::ostream& out) const {
    bool written = true;
    if (!options.screenshot.empty() && !writeScreenshot(engine, options.screenshot)) written = false;
    if (!options.report.empty() && !RunReport(sections_).write(engine, options.report, out)) written = false;
    return written;
}

Launcher::Launcher(const SceneRegistry& scenes, const GameFieldRegistry& fields, const ReportSections& sections)
    : scenes_(scenes), fields_(fields), sections_(sections) {}

int Launcher::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) const {
    CommandLine::Result parsed = CommandLine(scenes_, fields_).parse(args);
    const RunOptions& options = parsed.options;
    if (!parsed.error.empty()) {
        err << "error: " << parsed.error << " (see --help)\n";
        return 2;
    }
    if (options.help) {
        out << CommandLine::usage();
        return 0;
    }
    // A page cannot wait for the other player before its first frame: there the window opens the
    // line a frame at a time, over the menu, as the menu's own online games do (WindowRun).
    bool openInFrames = options.online() && !options.headless && FrameLoop::returnsAtOnce();
    // An online match starts in the fight.
    std::string firstScene = options.scene.empty() && options.online() ? (openInFrames ? "Menu1" : "GamePlay") : options.scene;
    const SceneRegistry::Entry* first = firstScene.empty() ? scenes_.byIndex(0) : scenes_.byName(firstScene);
    if (!first) {
        err << "error: no scene at build position 0\n";
        return 1;
    }
    // Shared: a browser's frames go on using it after run() has returned.
    std::shared_ptr<InputScript> script;
    if (!options.inputScript.empty()) {
        std::string problem;
        script = std::make_shared<InputScript>(InputScript::load(options.inputScript, problem));
        if (!problem.empty()) {
            err << "error: " << problem << "\n";
            return 2;
        }
    }
    // A recorded script brings the run's seed and fields; the command line's own win.
    std::uint64_t seed = options.seed;
    std::vector<std::pair<std::string, std::string>> fieldValues;
    if (script) {
        if (script->seed() && !options.seedGiven) seed = *script->seed();
        for (const auto& [field, value] : script->fields()) {
            if (std::string problem = fields_.check(field, value); !problem.empty()) {
                err << "error: " << options.inputScript.string() << ": set " << field << "=" << value << ": " << problem
                    << "\n";
                return 2;
            }
            fieldValues.emplace_back(field, value);
        }
    }
    fieldValues.insert(fieldValues.end(), options.fieldValues.begin(), options.fieldValues.end());
    RunSetup setup{seed, fieldValues};
    std::unique_ptr<NetLink> link;
    if (options.online() && !openInFrames) {
        // The joiner's seed and fields are the host's, from its header.
        std::string problem;
        link = OnlinePlay::open(options, fields_, setup, err, problem);
        if (!link) {
            err << "error: online: " << problem << "\n";
            return 1;
        }
        if (options.host) OnlinePlay::addOnlineFields(setup);
        seed = setup.seed;
        fieldValues = setup.fields;
    }

    if (options.headless) keepOffDevices();
    SDKClientFactory::choose(options.publisher);
    // Nobody presses a close button in a headless run: the ad panels close when their time is up.
    HousePanels::closeThemselves = options.headless;
    FullScreenPanel::nobodyPresses = options.headless;

    std::shared_ptr<Engine> kept = FreshEngine::make(options, {seed, fieldValues}, scenes_, fields_, first->name);
    Engine& engine = *kept;

    int status = 0;
    // A run whose output did not reach its file failed, whatever else it did.
    bool outputFailed = false;
    if (options.headless) {
        std::optional<InputScriptFeeder> scripted;
        FrontEnd* front = script ? &scripted.emplace(*script) : nullptr;
        std::vector<const StickFingers*> sources;
        if (scripted) sources.push_back(&scripted->fingers());
        std::optional<LockstepMatch> match;
        if (link) {
            // The script is this side's hands: the match plays them a few steps later.
            if (scripted) scripted->setPlacesFingers(false);
            std::vector<LockstepMatch::Source> own;
            for (const StickFingers* fingers : sources) own.push_back({fingers, false});
            front = &match.emplace(*link, OnlinePlay::matchSetup(OnlinePlay::role(options), options.dataDir, setup), own, front);
            sources = {&match->fingers()};
        }
        std::optional<StickRecorder> recorder;
        if (!options.recordScript.empty()) {
            front = &recorder.emplace(options.recordScript, seed, fieldValues, sources, front);
            if (!recorder->ready()) {
                err << "error: " << options.recordScript.string() << ": cannot be written\n";
                return 1;
            }
        }
        engine.setFrontEnd(front);
        if (match) {
            engine.setStepGate(&*match);
            status = OnlinePlay::runHeadless(engine, *link, *match, options.steps, err);
            engine.setStepGate(nullptr);
        } else {
            runHeadless(engine, options, out);
        }
        engine.setFrontEnd(nullptr);
        if (recorder && !recorder->finish()) {
            err << "error: " << options.recordScript.string() << ": cannot be written\n";
            outputFailed = true;
        }
    } else {
        // The window owns the engine: an online match from the menu replaces it with a fresh one.
        auto window = std::make_shared<WindowRun>(std::move(kept), options, fields_, setup, script.get(), std::move(link));
        if (!window->ready()) return 1;
        // The frames own what they use: in a browser they outlive this call.
        FrameLoop::run([script, window] { return window->frame(); });
        // A page has no end to report on.
        if (FrameLoop::returnsAtOnce()) return 0;
        if (!window->finish()) outputFailed = true;
        return writeOutputs(window->engine(), options, out) && !outputFailed ? 0 : 1;
    }
    if (status != 0) return status;
    return writeOutputs(engine, options, out) && !outputFailed ? 0 : 1;
}

}  // namespace ka
