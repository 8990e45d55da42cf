/*
 * Carries out a balance run from its options to the finished files and returns the exit status.
 * The planned bouts are played by a batch of jobs, the results are counted into a win matrix, and
 * the tables, summary and pictures follow from these. A result belongs to the planned bout at the
 * same position, so both lists must keep their order. A goals run leaves this path early and hands
 * its work to GoalsRun.
 */
#include "balance/BalanceRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>
#include "app/GameRegistries.h"
#include "balance/BalanceCsv.h"
#include "balance/BalanceOptions.h"
#include "balance/BalanceSummary.h"
#include "balance/BoutBatch.h"
#include "balance/BoutPlan.h"
#include "balance/BoutRunner.h"
#include "balance/GoalsRun.h"
#include "balance/HeatMap.h"
#include "balance/WinMatrix.h"
#include "balance/WinRateChart.h"
#include "platform/Log.h"

namespace ka::balance {
namespace {

namespace fs = std::filesystem;

// The engines' settings folder for this run: never the player's own.
fs::path scratchFolder() {
    // The process id keeps runs that go on at the same time out of each other's folder.
    return fs::temp_directory_path() / ("knockabout-balance-" + std::to_string(::getpid()));
}

std::string caption(const BalanceOptions& o, int bouts) {
    char text[200];
    // Longer text would be cut to the buffer's 199 bytes and not overflow it.
    std::snprintf(text, sizeof text, "computer level %d (row) against %d (column)  ·  %d bouts a cell, %d in all  ·  %zu arenas  ·  seed %llu",
                  o.rowLevel, o.columnLevel, o.boutsPerCell, bouts, o.arenas.size(),
                  static_cast<unsigned long long>(o.seed));
    return text;
}

bool writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    // Closing flushes the buffer, so a write that fails late, on a full disk for one, shows in the
    // state tested next.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int BalanceRun::run(const BalanceOptions& options, std::ostream& out, std::ostream& err) {
    std::error_code failed;
    fs::create_directories(options.outDir, failed);
    fs::path scratch = scratchFolder();
    fs::create_directories(scratch, failed);
    if (failed) {
        err << "error: cannot create " << options.outDir << " or " << scratch << ": " << failed.message() << "\n";
        return 1;
    }
    GameRegistries::registerAll();
    Log::setEcho(false);

    // hardware_concurrency may return 0 when the number is unknown; one job is used then.
    int jobs = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (options.goals) {
        int status = GoalsRun::run(options, scratch, jobs, out, err);
        fs::remove_all(scratch, failed);
        return status;
    }
    std::vector<PlannedBout> plan = BoutPlan::make(options);
    auto batch = BoutBatch<BoutRunner, PlannedBout>::play(plan, options, scratch, jobs, err);
    const std::vector<BoutResult>& results = batch.results;
    // A clean-up that fails is reported in the code and ignored, so it does not change the run's
    // status.
    fs::remove_all(scratch, failed);

    int status = 0;
    if (!batch.allRan) {
        err << "error: not every bout was played to its end\n";
        status = 1;
    }
    WinMatrix matrix(options.weapons);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (!results[i].error.empty()) {
            // Left out of the tables; the line plays it again.
            err << "error: bout " << i << ": " << results[i].error << "\n  "
                << plan[i].commandLine(options.maxSeconds) << "\n";
            status = 1;
            continue;
        }
        matrix.add(plan[i], results[i]);
    }

    std::string summary = BalanceSummary::text(options, matrix, batch.wallSeconds, jobs);
    const fs::path& dir = options.outDir;
    // The chain stops at the first file that fails; those after it and the pictures are then not
    // written.
    bool written = BalanceCsv::writeBouts(dir / "bouts.csv", plan, results) &&
                   BalanceCsv::writeMatrix(dir / "matrix.csv", matrix) &&
                   BalanceCsv::writeWeapons(dir / "weapons.csv", matrix) && writeText(dir / "summary.txt", summary);
    if (written && options.pictures) {
        // The folder was removed after the bouts and is made again for the picture writers.
        fs::create_directories(scratch, failed);
        std::string words = caption(options, matrix.bouts());
        written = HeatMap::write(matrix, words, dir / "heatmap.png", scratch) &&
                  WinRateChart::write(matrix, words, dir / "weapons.png", scratch);
        fs::remove_all(scratch, failed);
    }
    if (!written) {
        err << "error: the results could not all be written to " << dir << "\n";
        status = 1;
    }
    out << summary << "\nResults in " << dir.string() << "\n";
    return status;
}

}  // namespace ka::balance
