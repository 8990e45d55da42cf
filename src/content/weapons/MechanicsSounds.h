#pragma once
#include "platform/audio/SynthRecipe.h"

namespace ka {

// The sounds of the grapnel, the portals and the ink, synthesised at start-up.
class MechanicsSounds {
public:
    // A sharp twang with a rope hiss: the hook leaves the launcher.
    static const SynthRecipe& grapnelShot();
    // Two rising bloops a fifth apart: the portal gun's two shots.
    static const SynthRecipe& portalShot(int which);
    // A deep warble that swoops up: a fighter passing through a portal.
    static const SynthRecipe& portalPassage();
    // An electric crackle: a fighter caught in a live area.
    static const SynthRecipe& electricity();
    // A wet slap, a hard clack and a hollow knock: ink linking, setting into a bar, making a crate.
    static const SynthRecipe& inkLink();
    static const SynthRecipe& inkWall();
    static const SynthRecipe& inkCrate();
};

}  // namespace ka
