#pragma once
#include "content/arenas/ArenaDefinition.h"
#include "platform/render/Sprite.h"

namespace ka::arenas {

// The vector drawing of a decoration in an arena's colours, about one metre tall at scale 1,
// standing on (0, 0) (hanging from it for the hanging kinds).
SpritePtr propSprite(Prop prop, const Palette& palette);

// A colour pushed toward black (amount > 0) or white (amount < 0); rims and highlights.
Color shade(Color color, float amount);

}  // namespace ka::arenas
