#pragma once
#include "platform/render/Sprite.h"

namespace ka::weapon_art {

// Drawing pieces the weapons share, along a piece's +x axis.

// A straight blade from `from` to `to`, `width` wide, ending in a point, with a bright edge.
Sprite& blade(Sprite& s, float from, float to, float width, Color body, Color edge);
// A wrapped handle: a bar with darker bands.
Sprite& wrappedGrip(Sprite& s, float from, float to, float thickness, Color base, Color band);
// A wooden haft with a lighter grain line.
Sprite& haft(Sprite& s, float from, float to, float thickness, Color wood, Color grain);
// A regular star of `points` points around `centre`.
Sprite& star(Sprite& s, Vec2 centre, float outer, float inner, int points, Color color, float turn = 0);

}  // namespace ka::weapon_art
