#pragma once
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ka {

class CreatureSpawner;
class barre;

// The survival arena: a long floor from the arena catalogue with the generator that lays its
// hills, platforms and thrusters afresh for each game, and the five pieces it lays.
class SurvivalArena {
public:
    static Template arena();

    // The pieces, at the scene root in world units: ramps up and down, a flat top, a floating
    // platform, a thruster.
    static GameObject& ascendingStair(Scene& scene, const Pose& pose);
    static GameObject& descendingStair(Scene& scene, const Pose& pose);
    static GameObject& flatStair(Scene& scene, const Pose& pose);
    static GameObject& platform(Scene& scene, const Pose& pose);
    static GameObject& thruster(Scene& scene, const Pose& pose);
    // The rag-doll creatures' pool on the spawners' object, and the bite's knock-back effect.
    static CreatureSpawner& walkers(Scene& scene, GameObject& spawns, Ref<barre> player, Ref<barre> partner);

    static constexpr float kPieceWidth = 17.66f;
    static constexpr float kPieceHeight = 3;
    static constexpr float kPlatformWidth = 10;
    static constexpr float kPlatformThickness = 0.8f;
};

}  // namespace ka
