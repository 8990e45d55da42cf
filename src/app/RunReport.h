#pragma once
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace ka {

class Engine;
class ReportSections;

// The JSON summary of a run: the engine's own figures, then every section the game registered.
class RunReport {
public:
    explicit RunReport(const ReportSections& sections);

    // scene (the active scene), steps, seed, objects (live objects), log_lines (diagnostic lines
    // written), scene_loads, world_hash (Physics::worldHash as 16 hexadecimal digits), then one
    // member per section.
    nlohmann::json build(Engine& engine) const;

    // Writes the summary to a file, or to out when the destination is "-". False (and a log
    // line) when the file cannot be written.
    bool write(Engine& engine, const std::string& destination, std::ostream& out) const;

private:
    const ReportSections& sections_;
};

}  // namespace ka
