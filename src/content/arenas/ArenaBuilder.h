#pragma once
#include "content/arenas/ArenaDefinition.h"
#include "platform/Math.h"

namespace ka {

class GameObject;
class Scene;
class Transform;

// Turns an arena definition into scene objects under one root named after it: ground blocks on
// the arena layer with their tags and rimmed rounded looks, the decorations, the fall-out zones
// around the playfield and the empty anchors kept for its hazards.
class ArenaBuilder {
public:
    static GameObject& build(Scene& scene, const arenas::ArenaDefinition& arena, const Pose& pose);
    // One block under parent, drawn and tagged like every arena block.
    static GameObject& buildBlock(Scene& scene, Transform& parent, const arenas::Block& block,
                                  const arenas::Palette& palette);

    // The tag and the names of the fall-out zones, for the bout end to find them.
    static constexpr const char* kFallOutTag = "FallOut";
    static constexpr const char* kHazardsAnchor = "Hazards";
};

}  // namespace ka
