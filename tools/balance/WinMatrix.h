#pragma once
#include <map>
#include <optional>
#include <utility>
#include <vector>
#include "balance/BoutResult.h"

namespace ka::balance {

struct PlannedBout;

// A share with its 95 % interval (Wilson's score interval, which stays inside 0..1 for few bouts).
struct Share {
    double value = 0;
    double low = 0;
    double high = 0;

    // successes may be fractional: a draw counts half.
    static Share of(double successes, int trials);
};

// The bouts of a run gathered per cell (row weapon against column weapon) and per weapon. A draw
// (a bout that reached the time cap) counts as half a win for each side.
class WinMatrix {
public:
    struct Cell {
        int bouts = 0;
        int rowWins = 0;
        int columnWins = 0;
        int timeouts = 0;
        // The row weapon's share of the cell, draws counted half; empty without bouts.
        std::optional<double> rowRate() const;
    };

    // One weapon against every other weapon of the run (bouts against itself left out), with
    // what the report's weapons section said it did, per bout.
    struct WeaponLine {
        int weapon = 0;
        int bouts = 0;
        int wins = 0;
        int timeouts = 0;
        Share winRate;
        // Bouts the weapons section covered, and its per-bout means over them (the largest push:
        // the largest of them).
        int measured = 0;
        WeaponFigures perBout;
    };

    explicit WinMatrix(std::vector<int> weapons);

    void add(const PlannedBout& bout, const BoutResult& result);

    const std::vector<int>& weapons() const { return weapons_; }
    const Cell& cell(int row, int column) const;
    // In the order of the run's weapon list.
    std::vector<WeaponLine> againstTheField() const;

    int bouts() const { return static_cast<int>(seconds_.size()); }
    // The row weapon's fighter over every bout, draws counted half: with --levels the share the
    // row's level wins.
    Share rowShare() const;
    int timeouts() const { return timeouts_; }
    // Bouts that ended before the cap, and the median length over every bout (a timeout counts
    // at the cap).
    double medianSeconds() const;

private:
    struct Tally {
        int bouts = 0;
        int wins = 0;
        int timeouts = 0;
        int measured = 0;
        WeaponFigures sums;
        double largestPush = 0;
    };
    void tally(int weapon, bool won, bool timeout, const std::optional<WeaponFigures>& figures);

    std::vector<int> weapons_;
    std::map<std::pair<int, int>, Cell> cells_;
    std::map<int, Tally> field_;
    std::vector<double> seconds_;
    int timeouts_ = 0;
    int rowWins_ = 0;
};

}  // namespace ka::balance
