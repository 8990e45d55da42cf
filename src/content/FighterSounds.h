#pragma once
#include "platform/audio/SynthRecipe.h"

namespace ka {

// The sounds every fighter makes whatever its weapon, synthesised at start-up.
class FighterSounds {
public:
    // A rising whoosh with a low thump under it: the power jump.
    static const SynthRecipe& powerJump();
    // A bright shimmer that swells and fades: the shield bubble going up.
    static const SynthRecipe& shield();
};

}  // namespace ka
