#pragma once
#include "content/arenas/ArenaDefinition.h"

namespace ka {

class GameObject;
class Scene;
class Transform;

// The arena hazards that are machines of a sort: pods that burst, a station whose trains sweep
// through, charged coils. Each is built where its arena file places it.
class MachineHazards {
public:
    // A pod appears over the arena every few seconds and bursts, on its first touch or 30 steps
    // after it appears, into a puff that throws what is near away (appTimeOrCol).
    static void burstPods(GameObject& at, const arenas::Palette& palette);
    // Two trains shuttling far out on either side and through: the upper one over the fighters'
    // heads, sweeping whoever jumps into it, the lower one under the deck, behind the fight; a
    // post at `at` holds the two alarm lights (GareManager).
    static void station(Scene& scene, Transform& hazards, GameObject& at, const arenas::Palette& palette);
    // A charged coil: left of the middle it is the blue side's and stiffens red, right of it the
    // red side's and stiffens blue (disemblr).
    static void coil(Scene& scene, GameObject& at);
};

}  // namespace ka
