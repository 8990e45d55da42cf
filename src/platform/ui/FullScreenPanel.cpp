/*
 * Tells the engine's tracker when the panel shows and goes, and closes it after its time in
 * unattended runs.
 */
#include "platform/ui/FullScreenPanel.h"

#include "platform/Engine.h"
#include "platform/ui/PanelTracker.h"

namespace ka {

void FullScreenPanel::onEnable() {
    shownSeconds_ = 0;
    engine().panels().opened(*this);
}

void FullScreenPanel::frame() {
    if (!nobodyPresses || closesItselfAfterSeconds <= 0) return;
    shownSeconds_ += engine().deltaTime();
    if (shownSeconds_ >= closesItselfAfterSeconds && closeOnBack) closeOnBack();
}

void FullScreenPanel::onDisable() { engine().panels().closed(*this); }
// closed() ignores a panel no longer listed, so a disable before this does no harm.
void FullScreenPanel::onDestroy() { engine().panels().closed(*this); }

}  // namespace ka
