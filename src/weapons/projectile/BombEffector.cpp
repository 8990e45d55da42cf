#include "weapons/projectile/BombEffector.h"

#include "platform/GameObject.h"
#include "weapons/projectile/Launcher.h"

namespace ka {

void BombEffector::onEnable() {
    if (GameObject* effect = Effet.get()) Launcher::show(*effect, transform().position().xy());
}

}  // namespace ka
