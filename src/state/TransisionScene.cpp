#include "state/TransisionScene.h"

#include <algorithm>
#include "platform/GameObject.h"
#include "state/Display.h"

namespace ka {

void TransisionScene::onEnable() {
    Transition = true;
    wakeForSteps();
}

// Undoes the onEnable() of the first activation, which ran before it.
void TransisionScene::start() { Transition = false; }

void TransisionScene::physicsStep() {
    Transparent = Transition ? std::min(1.0f, Transparent + SpeedTrans) : std::max(0.0f, Transparent - SpeedTrans);
    Display::setColour(gameObject(), Color{0, 0, 0, Transparent});
    // Faded out, it stays so until it is shown again.
    if (!Transition && Transparent == 0) restFromSteps();
}

}  // namespace ka
