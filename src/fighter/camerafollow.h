#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;

// Glides after an object every physics step, closing a fixed share of the gap per second.
class camerafollow : public Behaviour {
public:
    Ref<GameObject> Joueur;
    float xpos = 0;
    float ypos = 0;
    // Horizontal offset from the followed object.
    float delay = 0;

    void physicsStep() override;

private:
    static constexpr float kGain = 3;
};

}  // namespace ka
