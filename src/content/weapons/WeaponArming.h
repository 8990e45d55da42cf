#pragma once

namespace ka {

struct FighterParts;
struct JoystickSets;
class Scene;
class barre;

// The health bars the weapons lower: blue's and red's.
struct FightBars {
    barre* blue = nullptr;
    barre* red = nullptr;
};

// Puts every weapon of the catalogue and every face accessory on both fighters, each weapon with
// its behaviour wired to its side's weapon stick and its hurting bodies to the opponent's bar, and
// the fight start-up's weaponChoose that keeps the chosen ones and removes the rest.
void armFighters(Scene& scene, FighterParts& blue, FighterParts& red, const JoystickSets& sticks, FightBars bars);

}  // namespace ka
