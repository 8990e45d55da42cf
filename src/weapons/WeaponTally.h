#pragma once
#include <array>
#include "platform/Behaviour.h"

namespace ka {

class GameManager;
class ReportSections;
class Scene;

// What each side's weapon did over the run: releases, damaging hits, clashes with the other
// weapon, the health they took from the opponent's bar and the hardest push. Kept beside the
// game state so that it outlives the fight scene's reloads; a side whose weapon changes between
// bouts starts again from zero.
class WeaponTally : public Behaviour {
public:
    struct Side {
        int index = 0;
        int abilitiesReleased = 0;
        int hitsLanded = 0;
        // Contacts with a weapon of the other side that pushed it away.
        int clashes = 0;
        // Summed over bouts; each bout adds at most the bar's whole health.
        float healthTaken = 0;
        float largestPush = 0;
    };

    std::array<Side, 2> sides;

    Side& side(bool red) { return sides[red ? 1 : 0]; }
    // The tally on the game state's object, added there the first time; null without a game state.
    static WeaponTally* of(GameManager* state);
    static WeaponTally* of(Scene& scene);
    // A new bout: the weapon index each side fights with.
    void beginBout(int blueIndex, int redIndex);

    // Adds the "weapons" section: one entry per side.
    static void registerReport(ReportSections& sections);
};

}  // namespace ka
