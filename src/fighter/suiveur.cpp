/*
 * Moves the object toward Joueur by a share of the remaining gap each physics step, so it slows
 * down as it closes in.
 */
#include "fighter/suiveur.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace ka {

void suiveur::start() {
    if (prefDev) return;
    if (!Player1) {
        Joueur = scene().find("Tete");
    } else if (GameObject* redHead = scene().find("Tete (3)")) {
        // Unlike the blue case, a failed search leaves Joueur as it was.
        Joueur = redHead;
    }
}

void suiveur::physicsStep() {
    Vec3 target = Joueur->transform().position();
    Vec3 here = transform().position();
    xpos = (target.x - here.x) * speed;
    ypos = (target.y - here.y + delay) * speed;
    float dt = Engine::fixedDeltaTime();
    transform().translate({xpos * dt, 0});
    transform().translate({0, ypos * dt});
}

}  // namespace ka
