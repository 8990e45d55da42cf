#pragma once
#include <vector>

namespace ka {

struct FighterParts;
class GameObject;
class WeaponBehaviour;

struct ProjectileHit {
    GameObject* shot = nullptr;
    float damage = 0;
    float push = 0;
};
struct ProjectileRigging {
    // The pooled projectiles that hurt, with what each takes and pushes.
    std::vector<ProjectileHit> hurting;
};
// The launchers and thrown weapons around their behaviours: their pools wired in, the behaviour
// of each projectile (bullet, arrow, bomb, star) with its lifetime and explosion, the smoke,
// flashes and flames, and the scene values they fire with. Returns the projectiles for the hit
// path every weapon goes through (none for other weapons).
ProjectileRigging rigProjectiles(WeaponBehaviour& weapon, const std::vector<GameObject*>& pieces,
                                        const std::vector<GameObject*>& pools, FighterParts& fighter);

}  // namespace ka
