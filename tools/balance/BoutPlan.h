#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ka::balance {

struct BalanceOptions;

// One bout of a balance run: the row weapon against the column weapon on an arena, under its
// own seed. Every other bout swaps the colours, so that the side does not favour a weapon.
struct PlannedBout {
    int index = 0;
    int rowWeapon = 0;
    int columnWeapon = 0;
    int arena = 0;
    // The row weapon is held by the red fighter.
    bool swapped = false;
    std::uint64_t seed = 0;
    int rowLevel = 9;
    int columnLevel = 9;

    int weaponB() const { return swapped ? columnWeapon : rowWeapon; }
    int weaponR() const { return swapped ? rowWeapon : columnWeapon; }
    int levelB() const { return swapped ? columnLevel : rowLevel; }
    int levelR() const { return swapped ? rowLevel : columnLevel; }

    // The game's own command line that plays this bout again, headless, for as long as the cap.
    std::string commandLine(double maxSeconds) const;
};

// Every bout of a run, in cell order (row by row), each fixed by the options alone.
class BoutPlan {
public:
    static std::vector<PlannedBout> make(const BalanceOptions& options);
    // A bout's seed: the run's seed mixed with the cell and the bout's pair, so that the two
    // bouts of a colour swap share their seed and arena.
    static std::uint64_t boutSeed(std::uint64_t runSeed, int row, int column, int pair);
};

}  // namespace ka::balance
