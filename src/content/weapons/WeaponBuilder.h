#pragma once
#include <array>
#include <vector>
#include "content/weapons/WeaponTables.h"
#include "platform/Math.h"

namespace ka {

struct FighterParts;
class GameObject;
class RigidBody;
class Scene;
class Transform;

// One side's weapon objects and pools, by catalogue index (slot 0, "Random", stays empty).
struct SideWeapons {
    std::array<std::vector<GameObject*>, kWeaponCount + 1> weapons;
    std::array<std::vector<GameObject*>, kWeaponCount + 1> pools;
};

struct WeaponSet {
    SideWeapons blue;
    SideWeapons red;
};

// Hangs a weapon's objects from the fighter's hands, inactive, each carrying Effacable so that
// the fight start-up removes it unless it is chosen. Returns them in the order of the table.
std::vector<GameObject*> buildWeapon(Scene& scene, const WeaponDefinition& weapon, FighterParts& fighter);

// The weapon's pools for that fighter, inactive, parked at its hand.
std::vector<GameObject*> buildWeaponPools(Scene& scene, const WeaponDefinition& weapon, FighterParts& fighter);

// A still picture of the weapon held at `hand` (an object in the fighter's scale): its pieces'
// looks only, active, as children of the hand, on the given sorting layer.
std::vector<GameObject*> buildWeaponPicture(Scene& scene, const WeaponDefinition& weapon, Transform& hand, bool red,
                                            int sortingLayer);

// Where a forearm's hand is: the far end of its bone, in the world.
Vec2 handPoint(const RigidBody& forearm);

// All thirty weapons and their pools for both fighters.
WeaponSet buildWeapons(Scene& scene, FighterParts& blue, FighterParts& red);

}  // namespace ka
