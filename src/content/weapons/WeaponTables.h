#pragma once
#include <vector>
#include "content/weapons/WeaponDefinition.h"

namespace ka {

constexpr int kWeaponCount = 30;

// The catalogue's weapons by family, each in its own file.
const std::vector<WeaponDefinition>& bladeWeapons();   // sword, dagger, katana, sickle, axe, lightsaber
const std::vector<WeaponDefinition>& heavyWeapons();   // hammer, gauntlet, ice cream, saw, pickaxe, iron hand, infinity gauntlet, shield
const std::vector<WeaponDefinition>& shooterWeapons(); // gun, bow, sniper, bazooka, grapnel, portal gun
const std::vector<WeaponDefinition>& thrownWeapons();  // boomerang, bomb, shuriken, spear
const std::vector<WeaponDefinition>& swungWeapons();   // flail, boot, lance, brush, scepter, guitar

// The grapnel's hook, drawn both resting on the launcher and flying; the muzzle it rests at, in
// the grip frame.
Sprite grapnelHook(const WeaponPalette& palette);
constexpr Vec2 kGrapnelMuzzle{0.72f, 0.1f};

// Catalogue index 1..30.
const WeaponDefinition& weaponDefinition(int index);

}  // namespace ka
