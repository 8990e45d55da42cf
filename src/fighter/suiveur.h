#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;

// Keeps a label or marker hovering above a fighter's head, gliding after it every physics step.
class suiveur : public Behaviour {
public:
    Ref<GameObject> Joueur;
    float xpos = 0;
    float ypos = 0;
    // Height above the followed object.
    float delay = 0;
    // Share of the gap closed per second.
    float speed = 5;
    // Follow the red fighter's head instead of the blue one's.
    bool Player1 = false;
    // Keep the scene's Joueur.
    bool prefDev = false;

    void start() override;
    void physicsStep() override;
};

}  // namespace ka
