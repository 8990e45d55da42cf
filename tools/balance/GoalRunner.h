#pragma once
#include <filesystem>
#include "balance/GoalResult.h"

namespace ka {
class GameFieldRegistry;
class ReportSections;
class SceneRegistry;
}  // namespace ka

namespace ka::balance {

struct GoalBout;

// Plays one bout of the goals table in a fresh engine: the real fight scene with health bars,
// stepped until the bout ends or the time cap is reached; the outcome is read from the report.
class GoalRunner {
public:
    GoalRunner(const SceneRegistry& scenes, const GameFieldRegistry& fields, const ReportSections& sections,
               std::filesystem::path dataDir, double maxSeconds);

    GoalResult run(const GoalBout& bout) const;

private:
    const SceneRegistry& scenes_;
    const GameFieldRegistry& fields_;
    const ReportSections& sections_;
    std::filesystem::path dataDir_;
    int maxSteps_;
};

}  // namespace ka::balance
