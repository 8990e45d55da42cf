#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class SpriteRenderer;

// Draws its own sprite exactly when another one is drawn: a shadow or badge that follows a
// preview switched on and off by the menu.
class CopieSprite : public Behaviour {
public:
    Ref<SpriteRenderer> SpriteCopie;

    void start() override;
    void frame() override;

private:
    Ref<SpriteRenderer> own_;
};

}  // namespace ka
