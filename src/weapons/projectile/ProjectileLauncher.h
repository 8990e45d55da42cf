#pragma once
#include <vector>
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;
class RigidBody;
class Transform;
class WeaponControl;

// The ordinary fire the launchers share: while the stick is held out past the warm-up, one
// projectile from the pool every `interval` steps, placed at the muzzle and pushed along it.
class ProjectileLauncher {
public:
    // The pool of pre-placed projectiles, searched from its start for an inactive one.
    std::vector<Ref<GameObject>> arrow;
    int CoolDownShoot = 0;
    // How far along the weapon's own x axis the muzzle sits from its origin.
    float muzzle = 0;
    // A short flash shown at the muzzle with every shot (none: no flash).
    Ref<GameObject> flash;

    void countStep() { CoolDownShoot += 1; }
    // Whether a shot is due this step for a weapon whose shots come `interval` steps apart.
    bool due(const WeaponControl& control, int interval) const;
    // Restarts the interval and fires the first inactive projectile with `impulse` in its own
    // axes, along the aim (the way the weapon is being turned this step), flashing at the muzzle;
    // null (nothing fired) when every projectile is in flight.
    GameObject* fire(const Transform& weapon, Vec2 impulse, Vec2 aim);

    // Turns a held launcher to point along the aim within the step, so that its shots go
    // where the stick says; at rest it hangs free.
    static void steer(RigidBody* body, Vec2 aim);

    static GameObject* firstInactive(const std::vector<Ref<GameObject>>& pool);
    // Places an effect or projectile at `at` (turned by `turn` degrees, moved `along` its own x
    // axis), restarts it and launches it with `impulse` in its own axes, from rest.
    static void launch(GameObject& o, const Transform& at, Vec2 impulse, float turn = 0, float along = 0);
    static void launch(GameObject& o, Vec2 position, float rotation, Vec2 impulse);
    // Places an effect at a point and restarts it.
    static void show(GameObject& effect, Vec2 at, float rotation = 0);
};

}  // namespace ka
