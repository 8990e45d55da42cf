#pragma once
#include "platform/Ref.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace ka {

// Draws a sprite at its object's transform, tinted, optionally mirrored, with an optional outline
// sprite drawn just behind it. Its depth is the object's world z.
class SpriteRenderer : public Drawable {
public:
    SpritePtr sprite;
    // Drawn first, with the same pose and flips; only the tint's alpha applies to it.
    SpritePtr outline;
    // Multiplies the shape colours.
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    // Mirrors along with another renderer too: a hat with the face it sits on.
    Ref<SpriteRenderer> flipWith;

    // Builds outline from the current sprite grown by margin. Renderers sharing a sprite can
    // share one outline by assigning the same pointer instead.
    void setOutline(float margin, Color outlineColor);

    void draw(Painter& painter, const Camera& camera) override;
};

}  // namespace ka
