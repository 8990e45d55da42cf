#pragma once
#include "content/arenas/ArenaDefinition.h"

namespace ka {

class GameObject;
class Scene;
class Transform;
struct Pose;

// The hazards and moving pieces of an arena, one prefab per kind, built under the arena's
// "Hazards" object from the arena's hazard list; each is named after the component it carries.
class HazardPrefabs {
public:
    static void build(Scene& scene, Transform& hazards, const arenas::ArenaDefinition& arena);

    // A thruster turned a quarter up: a base that climbs out of the ground it is dropped in, and
    // a column above it that pushes fighters, weapons and thrown things up.
    struct Thruster {
        float reach;
        float force;
        float base;
        float climb;
    };
    static GameObject& thruster(Scene& scene, Transform* parent, const Thruster& thruster);
    // One meteor of a meteor spawner's pool (the gauntlet calls its own shower too).
    static GameObject& fallingMeteor(Scene& scene, const Pose& pose);
};

}  // namespace ka
