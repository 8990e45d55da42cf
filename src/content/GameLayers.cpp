#include "content/GameLayers.h"

namespace ka {

LayerMatrix gameLayerMatrix() {
    using namespace layer;
    LayerMatrix m;
    // A fighter's own parts never collide with each other (its joints hold them), nor with its
    // own side's weapons; they do meet the other side's bodies and weapons.
    m.setCollides(kBlueBody, kBlueBody, false);
    m.setCollides(kRedBody, kRedBody, false);
    for (int weapon : {kBlueWeapon, kBlueWeapon2}) {
        m.setCollides(kBlueBody, weapon, false);
        m.setCollides(weapon, weapon, false);
    }
    for (int weapon : {kRedWeapon, kRedWeapon2}) {
        m.setCollides(kRedBody, weapon, false);
        m.setCollides(weapon, weapon, false);
    }
    m.setCollides(kBlueWeapon, kBlueWeapon2, false);
    m.setCollides(kRedWeapon, kRedWeapon2, false);
    // A ghost only stands on the arena.
    for (int other = 0; other < LayerMatrix::kLayers; ++other) {
        if (other != kGround && other != kDefault) m.setCollides(kGhost, other, false);
    }
    for (int other = 0; other < LayerMatrix::kLayers; ++other) m.setCollides(kMenu, other, false);
    return m;
}

}  // namespace ka
