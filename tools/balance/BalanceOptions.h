#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ka::balance {

// What a balance run measures, read from its command line.
struct BalanceOptions {
    // Catalogue indices; every pair of them is a cell of the matrix.
    std::vector<int> weapons;
    // Arena indices the bouts rotate through.
    std::vector<int> arenas;
    // Only the cells that pit a weapon against itself.
    bool sameWeaponOnly = false;
    // The computer levels of the row weapon's fighter and of the column weapon's fighter.
    int rowLevel = 9;
    int columnLevel = 9;
    int boutsPerCell = 10;
    std::uint64_t seed = 1;
    // Worker processes; 0 means one per core.
    int jobs = 0;
    // Game time after which a bout is a draw.
    double maxSeconds = 120;
    std::filesystem::path outDir = "balance";
    bool pictures = true;
    // The computer's goals table instead of the matrix: --bouts is then the bouts of each row.
    bool goals = false;
    bool progress = true;
    bool help = false;

    // The weapons a run takes without --weapons, and the arenas without --arenas: every arena
    // a random fight with health bars can draw.
    static std::vector<int> allWeapons();
    static std::vector<int> healthBarArenas();

    struct Parsed;
    // The arguments after the program name.
    static Parsed parse(const std::vector<std::string>& args);
    static std::string usage();
};

struct BalanceOptions::Parsed {
    BalanceOptions options;
    // One line naming the bad argument; empty when the line was good.
    std::string error;
};

}  // namespace ka::balance
