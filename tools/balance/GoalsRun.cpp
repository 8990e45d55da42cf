/*
 * Takes the goals mode from plan to output: it plays the batch, reports failed bouts on err, then
 * writes the table and the CSV and repeats the table on out. A failed bout does not stop the run;
 * the table leaves it out, and the exit status becomes 1.
 */
#include "balance/GoalsRun.h"

#include <fstream>
#include <string>
#include <vector>
#include "balance/BalanceOptions.h"
#include "balance/BoutBatch.h"
#include "balance/GoalPlan.h"
#include "balance/GoalRunner.h"
#include "balance/GoalsTable.h"
#include "balance/ProgressBar.h"

namespace ka::balance {

int GoalsRun::run(const BalanceOptions& options, const std::filesystem::path& scratch, int jobs, std::ostream& out,
                  std::ostream& err) {
    std::vector<GoalBout> plan = GoalPlan::make(options);
    auto batch = BoutBatch<GoalRunner, GoalBout>::play(plan, options, scratch, jobs, err);
    const std::vector<GoalResult>& results = batch.results;

    int status = batch.allRan ? 0 : 1;
    // The batch sizes its results to the plan, so one index serves both. Each failure is printed
    // with a command line for playing the bout in the game.
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (results[i].error.empty()) continue;
        err << "error: bout " << i << ": " << results[i].error << "\n  " << plan[i].commandLine(options.maxSeconds)
            << "\n";
        status = 1;
    }
    std::string table = GoalsTable::text(plan, results);
    std::string footer = std::to_string(plan.size()) + " bouts, " + std::to_string(options.boutsPerCell) +
                         " a row, seed " + std::to_string(options.seed) + ", " + std::to_string(jobs) + " workers, " +
                         ProgressBar::clock(batch.wallSeconds) + " wall time\n";
    // Opening a stream creates the file but not its folder, so outDir must exist by now; otherwise
    // both streams fail and the check below reports it.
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
