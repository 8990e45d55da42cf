#pragma once
#include <filesystem>
#include <ostream>

namespace ka::balance {

struct BalanceOptions;

// The goals mode of the balance tool: plays the goals table's bouts on the workers, prints the
// table and writes it with every bout into the output folder.
class GoalsRun {
public:
    // scratch: the engines' settings folder, made and removed by the caller.
    static int run(const BalanceOptions& options, const std::filesystem::path& scratch, int jobs, std::ostream& out,
                   std::ostream& err);
};

}  // namespace ka::balance
