#pragma once
#include "platform/audio/SynthRecipe.h"

namespace ka {

// The music of the menu and the fight, written as note tables (a soft bass, a gentle chord pad,
// a light melody with its echo) and expanded into one synth recipe.
class MusicRecipes {
public:
    // Four bars of C major 7, A minor 7, F major 7 and G6 at 96 beats a minute.
    static const SynthRecipe& fightLoop();
    // One pass of fightLoop; its last notes ring past this and belong on the loop's start.
    static float fightLoopSeconds();
};

}  // namespace ka
