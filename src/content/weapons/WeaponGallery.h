#pragma once
#include <vector>
#include "content/FighterPrefab.h"

namespace ka {

class GameObject;
class Scene;

// One fighter of the gallery with the weapon it holds.
struct GalleryStand {
    int weapon = 0;  // catalogue index
    FighterParts fighter;
    std::vector<GameObject*> pieces;
};

// Every weapon of the catalogue held by its own fighter, all of one side, in rows on a floor,
// framed by the main camera: for looking at the weapons and testing how they hang.
std::vector<GalleryStand> buildWeaponGallery(Scene& scene, bool red);

}  // namespace ka
