#pragma once
#include <vector>

namespace ka {

struct FighterParts;
class GameObject;
class grappin;

// The grapnel's own parts around its behaviour: the resting hook on the launcher's muzzle, the
// rope to the fighter's arm, and its scene values. `pieces` are the grapnel's objects in the
// order of its table: the flying hook, then the launcher.
void rigGrapnel(grappin& hook, const std::vector<GameObject*>& pieces, FighterParts& fighter);

}  // namespace ka
