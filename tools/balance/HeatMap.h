#pragma once
#include <filesystem>
#include <string>

namespace ka::balance {

class WinMatrix;

// The matrix as a picture: one coloured square per cell with the row weapon's win rate in it,
// weapon names on both axes and the colour scale beside it.
class HeatMap {
public:
    static bool write(const WinMatrix& matrix, const std::string& caption, const std::filesystem::path& file,
                      const std::filesystem::path& dataDir);
};

}  // namespace ka::balance
