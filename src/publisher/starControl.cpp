/*
 * Lights the row of stars up to the pressed one, then either leaves for the store or swaps khung
 * for FeedBack.
 */
#include "publisher/starControl.h"

#include "platform/GameObject.h"
#include "publisher/ConstantSdk.h"
#include "publisher/SDKControl.h"

namespace ka {

// No index is at or below -1, so the popup opens with every star dark.
void starControl::start() { showStarsUpTo(-1); }

void starControl::showStarsUpTo(int index) {
    for (int i = 0; i < static_cast<int>(starObj.size()); ++i) {
        if (GameObject* star = starObj[i].get()) star->setActive(i <= index);
    }
}

void starControl::clickStar(int index) {
    if (index < 0 || index >= static_cast<int>(starObj.size())) return;
    showStarsUpTo(index);
    // Indices count from 0, so 3 is the fourth star.
    if (index > 2) {
        ClosePopUp();
        // The control may not exist yet, so one is made on demand.
        if (!ConstantSdk::sdkControl) ConstantSdk::sdkControl = std::make_shared<SDKControl>();
        ConstantSdk::sdkControl->RateGame();
        return;
    }
    if (GameObject* feedback = FeedBack.get()) feedback->setActive(true);
    if (GameObject* frame = khung.get()) frame->setActive(false);
}

void starControl::ClosePopUp() {
    if (GameObject* root = Par.get()) root->destroy();
}

}  // namespace ka
