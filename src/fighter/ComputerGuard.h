#pragma once
#include <optional>
#include "platform/Math.h"

namespace ka {

// Where a computer holds its weapon against the opponent's. Out of guard range its weapon's line
// (what a swing sweeps about) points at the opponent; once the opponent's weapon comes within
// range it points at that weapon, so its own stays between the two and meets the blow, and the
// clash throws the opponent's weapon off its line.
class ComputerGuard {
public:
    ComputerGuard() = default;
    // 0 never guards.
    explicit ComputerGuard(float range) : range_(range) {}

    float range() const { return range_; }

    // The weapon's line, unit length, from its torso at `self`: `atOpponent` when nothing threatens.
    Vec2 line(Vec2 self, Vec2 atOpponent, std::optional<Vec2> opponentWeapon) const;

private:
    float range_ = 0;
};

}  // namespace ka
