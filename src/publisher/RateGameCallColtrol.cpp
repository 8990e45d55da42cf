#include "publisher/RateGameCallColtrol.h"

#include "platform/GameObject.h"

namespace ka {

void RateGameCallColtrol::awake() {
    if (Instance && Instance.get() != this) {
        gameObject().destroy();
        return;
    }
    Instance = this;
    gameObject().markSurvivesLoads();
}

void RateGameCallColtrol::CallRate(int index) {
    const Template& layout = index == 1 ? hc : vc;
    if (layout) scene().instantiate(layout);
}

}  // namespace ka
