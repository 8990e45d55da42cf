#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace ka::balance {

struct BalanceOptions;

// One bout of the computer's goals table: the red computer at a level against an opponent, or
// two computers, every bout with its own weapons, arena and seed.
struct GoalBout {
    enum class Opponent { IdleBlue, ScriptedAttacker, Computer };

    int index = 0;
    // Which row of the table the bout counts for.
    int row = 0;
    Opponent opponent = Opponent::IdleBlue;
    int levelB = 0;  // a computer blue only
    int levelR = 1;
    int weaponB = 1;
    int weaponR = 1;
    int arena = 0;
    std::uint64_t seed = 0;

    // The game's own command line for the bout (the scripted attacker is this tool's alone).
    std::string commandLine(double maxSeconds) const;
};

// The rows of the table and their bouts: the weapons walk the catalogue on both sides.
class GoalPlan {
public:
    struct Row {
        std::string name;
        GoalBout::Opponent opponent;
        int levelB;
        int levelR;
    };
    static const std::vector<Row>& rows();
    static std::vector<GoalBout> make(const BalanceOptions& options);
};

}  // namespace ka::balance
