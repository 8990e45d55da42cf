/*
 * Picks the weapon's line: toward the opponent, or toward its weapon once that is nearer than the
 * guard range.
 */
#include "fighter/ComputerGuard.h"

namespace ka {

Vec2 ComputerGuard::line(Vec2 self, Vec2 atOpponent, std::optional<Vec2> opponentWeapon) const {
    if (!opponentWeapon || range_ <= 0) return atOpponent;
    Vec2 toWeapon = *opponentWeapon - self;
    if (toWeapon.length() >= range_) return atOpponent;
    Vec2 guard = unitOrZero(toWeapon);
    // A weapon right on the torso gives no direction to guard.
    return guard == Vec2{} ? atOpponent : guard;
}

}  // namespace ka
