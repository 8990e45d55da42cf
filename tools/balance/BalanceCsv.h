#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace ka::balance {

struct BoutResult;
struct PlannedBout;
class WinMatrix;

// The run's tables as CSV, one header line each, a dot for the decimal point:
//   bouts.csv    every bout that was played, as planned and as it ended
//   matrix.csv   one line per cell: row weapon, column weapon, bouts, wins, timeouts, rate
//   weapons.csv  one line per weapon against the field, with its 95 % interval
class BalanceCsv {
public:
    static bool writeBouts(const std::filesystem::path& file, const std::vector<PlannedBout>& plan,
                           const std::vector<BoutResult>& results);
    static bool writeMatrix(const std::filesystem::path& file, const WinMatrix& matrix);
    static bool writeWeapons(const std::filesystem::path& file, const WinMatrix& matrix);

    // The name a table gives a weapon: the menu's, with a comma or a quote kept out.
    static std::string weaponName(int index);
};

}  // namespace ka::balance
