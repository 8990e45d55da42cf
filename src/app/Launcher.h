#pragma once
#include <iostream>
#include <string>
#include <vector>

namespace ka {

class Engine;
class GameFieldRegistry;
class ReportSections;
class SceneRegistry;
struct RunOptions;

// The program behind main(): reads the command line, starts the engine in the first scene, runs
// it in a window or headless, then writes the screenshot and the report that were asked for.
class Launcher {
public:
    Launcher(const SceneRegistry& scenes, const GameFieldRegistry& fields, const ReportSections& sections);

    // The arguments after the program name; returns the exit status (0 done, 1 failed, 2 bad
    // arguments). Help and a "-" report go to out, errors to err.
    int run(const std::vector<std::string>& args, std::ostream& out = std::cout, std::ostream& err = std::cerr) const;

private:
    // The screenshot and the report asked for; false when one did not reach its file.
    bool writeOutputs(Engine& engine, const RunOptions& options, std::ostream& out) const;

    const SceneRegistry& scenes_;
    const GameFieldRegistry& fields_;
    const ReportSections& sections_;
};

}  // namespace ka
