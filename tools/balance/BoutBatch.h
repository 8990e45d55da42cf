#pragma once
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>
#include "balance/BalanceOptions.h"
#include "balance/FightBout.h"
#include "balance/ProgressBar.h"
#include "balance/WorkerPool.h"
#include "platform/GameFieldRegistry.h"
#include "platform/ReportSections.h"
#include "platform/SceneRegistry.h"

namespace ka::balance {

// Plays every bout of a plan in worker processes with a runner of the given kind (one that
// plays a bout in the game's fight scene), showing progress; a bout whose worker died keeps an
// error that says so.
template <class Runner, class Bout>
class BoutBatch {
public:
    using Result = decltype(std::declval<const Runner&>().run(std::declval<const Bout&>()));

    std::vector<Result> results;
    bool allRan = false;
    double wallSeconds = 0;

    static BoutBatch play(const std::vector<Bout>& plan, const BalanceOptions& options,
                          const std::filesystem::path& scratch, int jobs, std::ostream& err) {
        FightBout fight(SceneRegistry::game(), GameFieldRegistry::game(), ReportSections::game(), scratch,
                        options.maxSeconds);
        Runner runner(fight);
        BoutBatch batch;
        batch.results.resize(plan.size());
        for (Result& r : batch.results) r.error = "no result: the game stopped its worker (a crash) during this bout";
        auto started = std::chrono::steady_clock::now();
        ProgressBar progress(err, static_cast<int>(plan.size()), options.progress);
        batch.allRan = WorkerPool::run(
            static_cast<int>(plan.size()), jobs,
            [&](int i) { return runner.run(plan[static_cast<std::size_t>(i)]).toLine(); },
            [&](int i, const std::string& line) {
                if (i >= 0 && static_cast<std::size_t>(i) < batch.results.size()) {
                    batch.results[static_cast<std::size_t>(i)] = Result::fromLine(line);
                }
                progress.advance();
            });
        progress.finish();
        batch.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return batch;
    }
};

}  // namespace ka::balance
