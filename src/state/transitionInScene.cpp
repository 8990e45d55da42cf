/*
 * Steps an object's alpha by SpeedTrans each physics step, up while Transition is set and
 * otherwise down to 0.
 */
#include "state/transitionInScene.h"

#include <algorithm>
#include "platform/GameObject.h"
#include "state/Display.h"

namespace ka {

void transitionInScene::onEnable() { Transition = true; }

void transitionInScene::start() { Transition = OneTime; }

void transitionInScene::physicsStep() {
    if (Transition) {
        float raised = Transparent + SpeedTrans;
        if (raised >= 1) {
            Transparent = 1;
        } else {
            Transparent = raised;
            // Looks one step ahead: at SpeedTrans 0.25 the flash turns back at 0.75, because 1.0
            // would pass the peak.
            if (Transparent + SpeedTrans > kFlashPeak && !OneTime) Transition = false;
        }
    } else {
        Transparent = std::max(0.0f, Transparent - SpeedTrans);
    }
    Display::setAlpha(gameObject(), Transparent);
}

}  // namespace ka
