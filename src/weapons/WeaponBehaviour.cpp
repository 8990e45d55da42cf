#include "weapons/WeaponBehaviour.h"

namespace ka {

void WeaponBehaviour::start() { control.start(); }

void WeaponBehaviour::physicsStep() { control.physicsStep(); }

}  // namespace ka
