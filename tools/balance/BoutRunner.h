#pragma once
#include <filesystem>
#include "balance/BoutResult.h"

namespace ka {
class GameFieldRegistry;
class ReportSections;
class SceneRegistry;
}  // namespace ka

namespace ka::balance {

struct PlannedBout;

// Plays one planned bout in a fresh engine: the real fight scene with both fighters played by
// the computer and health bars on, stepped until the bout ends or the time cap is reached; the
// outcome is read from the run report.
class BoutRunner {
public:
    BoutRunner(const SceneRegistry& scenes, const GameFieldRegistry& fields, const ReportSections& sections,
               std::filesystem::path dataDir, double maxSeconds);

    BoutResult run(const PlannedBout& bout) const;

private:
    const SceneRegistry& scenes_;
    const GameFieldRegistry& fields_;
    const ReportSections& sections_;
    std::filesystem::path dataDir_;
    int maxSteps_;
};

}  // namespace ka::balance
