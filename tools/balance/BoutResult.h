#pragma once
#include <optional>
#include <string>

namespace ka::balance {

// What the report's weapons section says one side's weapon did in a bout.
struct WeaponFigures {
    double abilitiesReleased = 0;
    double hitsLanded = 0;
    double healthTaken = 0;
    double largestPush = 0;
};

// How one planned bout ended, seen from the matrix: the row weapon against the column weapon.
struct BoutResult {
    enum class Outcome { RowWon, ColumnWon, Draw };

    int index = 0;
    Outcome outcome = Outcome::Draw;
    double seconds = 0;
    // "knockout", "fall" or "timeout".
    std::string how;
    std::optional<WeaponFigures> row;
    std::optional<WeaponFigures> column;
    // Why the bout could not be measured; empty when it was.
    std::string error;

    bool timedOut() const { return how == "timeout"; }

    // One line of JSON, and back; a line that does not parse gives a result with its error set.
    std::string toLine() const;
    static BoutResult fromLine(const std::string& line);
};

}  // namespace ka::balance
