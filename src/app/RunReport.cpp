/*
 * Gathers an engine's figures into one JSON object and sends the text to a file or a stream.
 * write() calls build() afresh, so the report shows the engine as it stands at that moment. The
 * only state is a reference to the registered sections, which must outlive the report.
 */
#include "app/RunReport.h"

#include <cerrno>
#include <cstring>
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/ReportSections.h"
#include "platform/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/ui/PanelTracker.h"

namespace ka {

RunReport::RunReport(const ReportSections& sections) : sections_(sections) {}

nlohmann::json RunReport::build(Engine& engine) const {
    nlohmann::json report = {
        {"scene", engine.scene().name()},
        {"steps", engine.stepCount()},
        {"seed", engine.random().seed()},
        {"objects", engine.scene().objectCount()},
        {"log_lines", Log::count()},
        {"scene_loads", engine.sceneLoads()},
        {"world_hash", Physics::hashText(engine.physics().worldHash())},
    };
    // Made an array explicitly, so that a run that showed no panels reports [] and not null.
    nlohmann::json panels = nlohmann::json::array();
    for (const PanelTracker::Showing& shown : engine.panels().record()) {
        panels.push_back({{"kind", shown.kind}, {"first_step", shown.firstStep}, {"last_step", shown.lastStep}});
    }
    report["panels"] = panels;
    // Sections go in last by name: one named like a figure above, such as "steps", would replace
    // it.
    for (const ReportSections::Section& section : sections_.all()) report[section.name] = section.write(engine);
    return report;
}

bool RunReport::write(Engine& engine, const std::string& destination, std::ostream& out) const {
    std::string text = build(engine).dump(2) + "\n";
    if (destination == "-") {
        errno = 0;  // so that the reason given is this write's own
        // The flush brings a write error out before the stream is tested.
        out << text << std::flush;
        if (out) return true;
        Log::error("Run report not written to standard output: " + std::string(errno ? std::strerror(errno) : "the stream failed"));
        return false;
    }
    // An empty string from the file write means success; otherwise it holds the reason.
    if (std::string problem = RegularFile::write(destination, text); !problem.empty()) {
        Log::error("Run report not written to " + destination + ": " + problem);
        return false;
    }
    return true;
}

}  // namespace ka
