/*
 * Moves its object toward Joueur at three times the remaining gap per second, so it slows down as
 * it gets closer.
 */
#include "fighter/camerafollow.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ka {

void camerafollow::physicsStep() {
    Vec3 target = Joueur->transform().position();
    Vec3 here = transform().position();
    xpos = (target.x - here.x + delay) * kGain;
    ypos = (target.y - here.y) * kGain;
    float dt = Engine::fixedDeltaTime();
    transform().translate({xpos * dt, 0});
    transform().translate({0, ypos * dt});
}

}  // namespace ka
