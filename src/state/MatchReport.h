#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "platform/Behaviour.h"

namespace ka {

class GameManager;
class ReportSections;

// The finished bouts of the run, kept beside the game state so that they outlive the fight
// scene's reloads.
class MatchReport : public Behaviour {
public:
    enum class How { Knockout, Fall };
    struct Bout {
        std::uint64_t step = 0;
        bool blueWon = false;
        How how = How::Knockout;
        int arena = 0;
        int weaponB = 0;
        int weaponR = 0;
        // From the fight scene's start to the bout's end, game time.
        double seconds = 0;
        // The computer's level for each side; none for a human.
        std::optional<int> levelB;
        std::optional<int> levelR;
        // From the last damaging or pushing hit the loser took from the opponent to the bout's
        // end, game time; none when it took no hit in the bout.
        std::optional<double> loserLastHitSeconds;
    };

    std::vector<Bout> bouts;

    // Notes the bout that just ended in the state's scene.
    static void record(GameManager& state, bool blueWon, How how);
    // A fighter (red: true) took a damaging or pushing hit from its opponent in this step.
    static void noteHitTaken(GameManager& state, bool red);
    // The step of the last hit either fighter took from the other, in this bout or an earlier one.
    std::optional<std::uint64_t> lastHitStep() const;

    // Adds the "match" section: the victory counters, the bout count and every finished bout.
    static void registerReport(ReportSections& sections);
    // The report on the game state's object, added there the first time.
    static MatchReport& of(GameManager& state);

private:
    // The step of each side's last hit taken (blue, red); a hit before the bout's start is not its.
    std::optional<std::uint64_t> lastHitTaken_[2];
};

}  // namespace ka
