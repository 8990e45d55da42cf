/*
 * Keeps a single popup opener across scene loads; a duplicate leaves awake() before it is marked
 * to survive.
 */
#include "publisher/RateGameCallColtrol.h"

#include "platform/SoleInstance.h"

namespace ka {

void RateGameCallColtrol::awake() {
    if (!claimSoleInstance(Instance, *this)) return;
    gameObject().markSurvivesLoads();
}

void RateGameCallColtrol::CallRate(int index) {
    // Only 1 selects hc; 0 or 2, for example, gives vc. An unset template opens nothing.
    const Template& layout = index == 1 ? hc : vc;
    if (layout) scene().instantiate(layout);
}

}  // namespace ka
