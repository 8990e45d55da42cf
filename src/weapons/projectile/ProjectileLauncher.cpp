/*
 * Shared firing code for weapons that shoot from a pool of pre-placed objects. A weapon counts
 * steps, asks whether a shot is due, then fires, which takes the first idle projectile, places it
 * at the muzzle and hands it to the launch code. Launching and showing are static, so other
 * weapons and effects use them without a launcher of their own.
 */
#include "weapons/projectile/ProjectileLauncher.h"

#include <cmath>
#include "platform/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "weapons/WeaponControl.h"

namespace ka {

bool ProjectileLauncher::due(const WeaponControl& control, int interval) const {
    return control.timeFirsAtt > WeaponControl::kWarmUpSteps && control.direction != Vec2{} &&
           CoolDownShoot >= interval;
}

GameObject* ProjectileLauncher::fire(const Transform& weapon, Vec2 impulse, Vec2 aim) {
    // Restarted before the pool is searched, so a shot that finds no idle projectile still costs a
    // full interval.
    CoolDownShoot = 0;
    GameObject* shot = firstInactive(arrow);
    if (!shot) return nullptr;
    const float rotation = aim == Vec2{} ? weapon.rotation() : portable::atan2(aim.y, aim.x) * kRadToDeg;
    const Vec2 at = weapon.position().xy() + rotate(Vec2{muzzle, 0}, rotation);
    launch(*shot, at, rotation, impulse);
    if (GameObject* burst = flash.get()) show(*burst, at, rotation);
    return shot;
}

void ProjectileLauncher::steer(RigidBody* body, Vec2 aim) {
    if (!body || aim == Vec2{} || body->freezeRotation()) return;
    // The nearest turn to the aim, so that the move never spins the long way round.
    float target = portable::atan2(aim.y, aim.x) * kRadToDeg;
    // With the body at -170 and the target at 170, the difference of 340 becomes -20: the body
    // turns on to -190, not back through zero.
    float turn = std::remainder(target - body->rotation(), 360.0f);
    body->moveRotation(body->rotation() + turn);
}

GameObject* ProjectileLauncher::firstInactive(const std::vector<Ref<GameObject>>& pool) {
    for (const Ref<GameObject>& o : pool) {
        if (o && !o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

void ProjectileLauncher::launch(GameObject& o, const Transform& at, Vec2 impulse, float turn, float along) {
    launch(o, at.position().xy() + at.right() * along, at.rotation() + turn, impulse);
}

void ProjectileLauncher::launch(GameObject& o, Vec2 position, float rotation, Vec2 impulse) {
    // Switching off and on makes onEnable run again, which is where a pooled arrow clears its last
    // flight.
    o.setActive(false);
    o.transform().setPose(position, rotation);
    o.setActive(true);
    if (auto* body = o.getComponent<RigidBody>()) {
        body->setVelocity({});
        body->setAngularVelocity(0);
        body->addImpulse(impulse, Space::Own);
    }
}

void ProjectileLauncher::show(GameObject& effect, Vec2 at, float rotation) {
    effect.setActive(false);
    effect.transform().setPose(at, rotation);
    effect.setActive(true);
}

}  // namespace ka
