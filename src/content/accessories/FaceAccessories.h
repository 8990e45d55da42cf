#pragma once
#include <vector>
#include "weapons/accessories/FaceAccessory.h"

namespace ka {

struct FighterParts;
class GameObject;
class Scene;

constexpr int kFaceAccessoryCount = FaceAccessory::kHighest + 1;

// The thirty face accessories on the fighter's head, inactive, numbered 0..29 (0 wears nothing);
// the fight start-up switches on the one the player chose.
std::vector<GameObject*> buildFaceAccessories(Scene& scene, FighterParts& fighter);

}  // namespace ka
