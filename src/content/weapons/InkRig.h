#pragma once
#include <vector>

namespace ka {

struct FighterParts;
class GameObject;
class Pinceau;

// The paint brush's ink around its behaviour: the blob with its line, timer and sounds, the pool
// of solid ink it makes bars and crates from, and the distance joint on the bristles that ties a
// linked body to the brush. `pieces` are the brush's objects (handle, bristles) and `pools` its
// pooled objects (the blob, then the solids).
void rigPaintBrush(Pinceau& brush, const std::vector<GameObject*>& pieces, const std::vector<GameObject*>& pools,
                   FighterParts& fighter);

// The pooled solids among a weapon's pooled objects (none unless it is the brush).
std::vector<GameObject*> inkSolids(const std::vector<GameObject*>& pools);

// The pool names, as the brush's table gives them.
constexpr const char* kInkBlobBlue = "EncreBleu";
constexpr const char* kInkBlobRed = "EncreRouge";
constexpr const char* kInkSolidBlue = "SolideBleu";
constexpr const char* kInkSolidRed = "SolideRouge";

}  // namespace ka
