#pragma once
#include <filesystem>
#include <string>

namespace ka::balance {

class WinMatrix;

// Every weapon's win rate against the field as a bar, strongest first, with its 95 % interval
// and the 35-65 % band marked.
class WinRateChart {
public:
    static bool write(const WinMatrix& matrix, const std::string& caption, const std::filesystem::path& file,
                      const std::filesystem::path& dataDir);
};

}  // namespace ka::balance
