#pragma once
#include <vector>
#include "content/weapons/AbilitySounds.h"
#include "platform/Math.h"

namespace ka {

// Where a ready indicator sits: a small gem on one of the weapon's pieces, or the piece's own
// sprite tinted as a whole.
struct IndicatorPlace {
    int piece = 0;
    Vec2 at{};
    float diameter = 0.16f;
    bool ownSprite = false;
};

// What a weapon of the catalogue does on contact and shows around its ability: the scene values
// its hurting bodies, its ready indicators and its ability sound take.
struct WeaponFitting {
    int index = 0;
    // Health taken per damaging contact, before the touched part's factor.
    float damage = 0.08f;
    // Push factors on fighters' parts (head, limb, weak point) and on the other side's weapon. A
    // clash pushes by its unit direction, not by the distance from the weapon's origin, and up to
    // 80 strong: a tenth of a body push's factor knocks a blade back a few metres a second.
    float push = 25;
    float clashPush = 2.5f;
    // How briskly the stick swings the weapon, as a share of what its mass alone gives.
    float handling = 1;
    std::vector<IndicatorPlace> indicators{};
    AbilitySound sound = AbilitySound::Whoosh;
    float soundPitch = 300;
    // The piece whose hinge is the grip BoomGrab (a weapon that can leave the hand), or -1.
    int grabPiece = -1;
    // The piece that carries the weapon's behaviour (the one whose contacts it answers).
    int behaviourPiece = 0;
};

// Catalogue index 1..30.
const WeaponFitting& weaponFitting(int index);

}  // namespace ka
