/*
 * Counts frame time down from kWaitSeconds, loads NextScenes at zero, and starts the count again
 * on each enable.
 */
#include "state/LoadingScenesControll.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace ka {

void LoadingScenesControll::onEnable() { countTime = kWaitSeconds; }

void LoadingScenesControll::frame() {
    countTime -= engine().deltaTime();
    if (countTime > 0) return;
    countTime = kAfterLoad;
    Log::info(NextScenes);
    engine().loadScene(NextScenes);
}

}  // namespace ka
