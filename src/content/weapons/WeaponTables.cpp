/*
 * Finds a weapon by catalogue index across the five family lists, through a pointer table filled
 * on the first call.
 */
#include "content/weapons/WeaponTables.h"

#include <array>
#include <stdexcept>

namespace ka {

const WeaponDefinition& weaponDefinition(int index) {
    static const std::array<const WeaponDefinition*, kWeaponCount + 1> byIndex = [] {
        std::array<const WeaponDefinition*, kWeaponCount + 1> table{};
        // The table points into the family vectors, so these must never change afterwards. If two
        // weapons share an index, the later one wins.
        for (const auto* family : {&bladeWeapons(), &heavyWeapons(), &shooterWeapons(), &thrownWeapons(), &swungWeapons()}) {
            for (const WeaponDefinition& w : *family) table.at(static_cast<size_t>(w.index)) = &w;
        }
        return table;
    }();
    if (index < 1 || index > kWeaponCount || !byIndex[static_cast<size_t>(index)]) {
        throw std::out_of_range("no weapon with catalogue index " + std::to_string(index));
    }
    return *byIndex[static_cast<size_t>(index)];
}

}  // namespace ka
