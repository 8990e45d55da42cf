#pragma once
#include "platform/audio/SynthRecipe.h"

namespace ka {

// The game state's menu and reward sounds, synthesised at start-up.
class GameManagerSounds {
public:
    // A soft tick for menu choices.
    static const SynthRecipe& click();
    // A rounder two-note press for the mode and start buttons.
    static const SynthRecipe& buttonPress();
    // A low, short buzz when a start is refused.
    static const SynthRecipe& wrong();
    // A rising arpeggio with a sparkle when a skin is unlocked.
    static const SynthRecipe& success();
};

}  // namespace ka
