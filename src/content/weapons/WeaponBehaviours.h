#pragma once
#include <string_view>

namespace ka {

class GameObject;
class WeaponBehaviour;

// Adds the catalogue's behaviour class of that name ("Sword", "Hammer" ...) to a weapon object.
// Null for a name the catalogue does not know.
WeaponBehaviour* addWeaponBehaviour(GameObject& host, std::string_view className);

}  // namespace ka
