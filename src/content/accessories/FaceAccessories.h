#pragma once
#include <vector>
#include "platform/render/Sprite.h"
#include "weapons/accessories/FaceAccessory.h"

namespace ka {

struct FighterParts;
class GameObject;
class Scene;

constexpr int kFaceAccessoryCount = FaceAccessory::kHighest + 1;

// The thirty face accessories on the fighter's head, inactive, numbered 0..29 (0 wears nothing);
// the fight start-up switches on the one the player chose.
std::vector<GameObject*> buildFaceAccessories(Scene& scene, FighterParts& fighter);

// How accessory n looks, drawn for a head of radius 1 facing right (empty for 0, which wears nothing).
Sprite faceAccessoryLook(int n);
// The radius of the fighter's head the accessories are drawn for.
float faceAccessoryHeadRadius();

}  // namespace ka
