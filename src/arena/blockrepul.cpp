/*
 * Each contact sets the sprite to full cyan, and the physics steps then dim it until
 * colorIntensity reaches the floor, where it stays a dark cyan.
 */
#include "arena/blockrepul.h"

#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ka {

void blockrepul::start() { Bloc = gameObject().getComponent<SpriteRenderer>(); }

void blockrepul::contactBegin(const Contact&) {
    colorIntensity = 1;
    if (SpriteRenderer* look = Bloc.get()) look->color = {0, 1, 1, 1};
}

void blockrepul::physicsStep() {
    if (colorIntensity <= kFadeFloor) return;
    colorIntensity -= kFadePerStep;
    if (SpriteRenderer* look = Bloc.get()) look->color = {0, colorIntensity, colorIntensity, 1};
}

}  // namespace ka
