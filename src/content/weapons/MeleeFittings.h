#pragma once
#include <functional>
#include <vector>

namespace ka {

struct FighterParts;
class GameObject;
class Scene;
class WeaponBehaviour;

// What a melee weapon's fitting needs of the fight: the weapon's objects, its fighter, and a way
// to give an effect object the weapon's hits on the opponent.
struct MeleeContext {
    Scene& scene;
    FighterParts& fighter;
    bool red;
    const std::vector<GameObject*>& objects;
    // The weapon's pre-placed objects that its side's pool list keeps.
    const std::vector<GameObject*>& pools;
    std::function<void(GameObject&)> hurts;
};

// The melee weapons' scene values and effect objects (flames, gauges, the thrown scoop and spear,
// the reaping circle, the shock mound, the rocket fists), pre-placed and inactive. Other weapons
// are left as they are.
void fitMeleeWeapon(int index, WeaponBehaviour& behaviour, const MeleeContext& context);

}  // namespace ka
