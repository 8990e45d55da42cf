#include "balance/GoalsRun.h"

#include <chrono>
#include <fstream>
#include <string>
#include <vector>
#include "balance/BalanceOptions.h"
#include "balance/GoalPlan.h"
#include "balance/GoalRunner.h"
#include "balance/GoalsTable.h"
#include "balance/ProgressBar.h"
#include "balance/WorkerPool.h"
#include "platform/GameFieldRegistry.h"
#include "platform/ReportSections.h"
#include "platform/SceneRegistry.h"

namespace ka::balance {

int GoalsRun::run(const BalanceOptions& options, const std::filesystem::path& scratch, int jobs, std::ostream& out,
                  std::ostream& err) {
    std::vector<GoalBout> plan = GoalPlan::make(options);
    GoalRunner runner(SceneRegistry::game(), GameFieldRegistry::game(), ReportSections::game(), scratch,
                      options.maxSeconds);
    std::vector<GoalResult> results(plan.size());
    for (GoalResult& r : results) r.error = "no result: the game stopped its worker (a crash) during this bout";
    auto started = std::chrono::steady_clock::now();
    ProgressBar progress(err, static_cast<int>(plan.size()), options.progress);
    bool allRan = WorkerPool::run(
        static_cast<int>(plan.size()), jobs,
        [&](int i) { return runner.run(plan[static_cast<std::size_t>(i)]).toLine(); },
        [&](int i, const std::string& line) {
            if (i >= 0 && static_cast<std::size_t>(i) < results.size()) {
                results[static_cast<std::size_t>(i)] = GoalResult::fromLine(line);
            }
            progress.advance();
        });
    progress.finish();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    int status = allRan ? 0 : 1;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (results[i].error.empty()) continue;
        err << "error: bout " << i << ": " << results[i].error << "\n  " << plan[i].commandLine(options.maxSeconds)
            << "\n";
        status = 1;
    }
    std::string table = GoalsTable::text(plan, results);
    std::string footer = std::to_string(plan.size()) + " bouts, " + std::to_string(options.boutsPerCell) +
                         " a row, seed " + std::to_string(options.seed) + ", " + std::to_string(jobs) + " workers, " +
                         ProgressBar::clock(wall) + " wall time\n";
    std::ofstream textFile(options.outDir / "goals.txt");
    textFile << table << footer;
    std::ofstream csvFile(options.outDir / "goals.csv");
    csvFile << GoalsTable::csv(plan, results);
    if (!textFile || !csvFile) {
        err << "error: the results could not all be written to " << options.outDir << "\n";
        status = 1;
    }
    out << table << footer << "\nResults in " << options.outDir.string() << "\n";
    return status;
}

}  // namespace ka::balance
