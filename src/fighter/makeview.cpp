/*
 * Swings the object's scale up and down between two limits taken from its starting x scale, by one
 * fixed amount per physics step.
 */
#include "fighter/makeview.h"

#include "platform/Transform.h"

namespace ka {

void makeview::start() {
    taille = normaltaille = transform().localScale().x;
    Maxtaille = normaltaille * kRange;
    Mintaille = normaltaille / kRange;
}

void makeview::physicsStep() {
    float height = newButtonGrwo ? taille * kFlatHeightShare + kFlatHeightBase : taille;
    transform().setLocalScale(Vec3{taille, height, taille});

    float step = normaltaille / kStepsPerScale;
    if (grow) {
        // The turn comes once the limit is passed, so the scale overshoots slightly.
        taille += step;
        if (taille > Maxtaille) grow = false;
    } else {
        taille -= step;
        if (taille < Mintaille) grow = true;
    }
}

}  // namespace ka
