#pragma once
#include <cstdint>
#include "content/GameLayers.h"
#include "content/arenas/ArenaDefinition.h"
#include "platform/render/Sprite.h"

namespace ka {

class GameObject;
class Scene;
class SpriteRenderer;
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

    // Everything the fighters, their weapons and thrown things are on: what hazards push.
    static constexpr std::uint32_t kMovableMask = (1u << layer::kBlueBody) | (1u << layer::kRedBody) |
                                                  (1u << layer::kBlueWeapon) | (1u << layer::kRedWeapon) |
                                                  (1u << layer::kBlueWeapon2) | (1u << layer::kRedWeapon2) |
                                                  (1u << layer::kGhost);
    // Hazards sit with the blocks, their effects in front of the fighters, far things behind.
    static constexpr int kHazardLayer = -2;
    static constexpr int kEffectLayer = 3;
    static constexpr int kFarSortingLayer = -6;
    // A hazard's look with its darker rim.
    static SpriteRenderer& drawn(GameObject& o, Sprite look, int sortingLayer, Color rim);
};

}  // namespace ka
