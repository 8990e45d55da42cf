#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ka {

// Opens the rating popup in one of its two layouts; kept for the whole run.
class RateGameCallColtrol : public Behaviour {
public:
    static inline Ref<RateGameCallColtrol> Instance;

    // The popup templates: hc side by side, vc stacked.
    Template hc;
    Template vc;

    void awake() override;
    // index 1: the hc layout; any other: vc.
    void CallRate(int index);
};

}  // namespace ka
