/*
 * Being switched on is the trigger: the effect is restarted at this object's own position.
 */
#include "weapons/projectile/BombEffector.h"

#include "platform/GameObject.h"
#include "weapons/projectile/ProjectileLauncher.h"

namespace ka {

void BombEffector::onEnable() {
    if (GameObject* effect = Effet.get()) ProjectileLauncher::show(*effect, transform().position().xy());
}

}  // namespace ka
