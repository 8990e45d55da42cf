#pragma once
#include "platform/audio/SynthRecipe.h"

namespace ka {

// The fight scene's own effect sounds, synthesised at start-up.
class FightSounds {
public:
    // A short woody tap for the fight's on-screen buttons (home, sound).
    static const SynthRecipe& click();
};

}  // namespace ka
