#pragma once
#include "content/arenas/ArenaDefinition.h"

namespace ka {

class Scene;
class Transform;

// The hazards and moving pieces of an arena, one prefab per kind, built under the arena's
// "Hazards" object from the arena's hazard list; each is named after the component it carries.
class HazardPrefabs {
public:
    static void build(Scene& scene, Transform& hazards, const arenas::ArenaDefinition& arena);
};

}  // namespace ka
