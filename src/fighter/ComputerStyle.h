#pragma once

namespace ka {

// How the computer fights with one weapon: the distances it keeps and where its ability pays.
// Distances are between the two torsos, in metres.
struct ComputerStyle {
    // It stops closing in here: the weapon reaches the opponent from this far.
    float reach = 2.2f;
    // A launcher backs away from an opponent nearer than this; 0 for a weapon that closes in.
    float keepAway = 0;
    // Beyond this the ability is held back: it would not reach or would miss.
    float releaseRange = 4;
    // Nearer than this the ability is held back too (a grapnel fired point-blank gains nothing).
    float releaseMinimum = 0;
    // The weapon is swung through the opponent when in reach; a launcher only aims.
    bool swings = true;
    // How much higher than the opponent a shot is aimed per metre of distance (a lob's drop).
    float lobPerMetre = 0;
};

}  // namespace ka
