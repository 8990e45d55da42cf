#pragma once
#include "platform/physics/LayerMatrix.h"

namespace ka {

// The game's physics layers and which of them collide.
namespace layer {
constexpr int kDefault = 0;
constexpr int kMenu = 30;  // the menu's buttons: found by a press, touching nothing
constexpr int kBlueBody = 8;
constexpr int kBlueWeapon = 9;
constexpr int kGround = 10;
constexpr int kRedBody = 11;
constexpr int kRedWeapon = 12;
constexpr int kProbe = 16;  // looked for by the hook, the bouncing laser and the ink
constexpr int kBlueWeapon2 = 18;
constexpr int kRedWeapon2 = 19;
constexpr int kGhost = 20;  // touches neither fighter
}  // namespace layer

LayerMatrix gameLayerMatrix();

}  // namespace ka
