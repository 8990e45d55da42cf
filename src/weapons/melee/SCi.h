#pragma once
#include <vector>
#include "platform/Ref.h"
#include "weapons/WeaponBehaviour.h"

namespace ka {

class Transform;

// The circular saw. A release stretches the saw's arm five times along its length until the
// cooldown comes down to 135.
class SCi : public WeaponBehaviour {
public:
    static constexpr float kStretch = 5;
    static constexpr int kShrinkAt = 135;

    SCi();

    void start() override;
    void ability(Vec2 power) override;
    void timedPhases() override;

private:
    void stretch(float factor);

    // The objects under the saw that do not carry the saw's behaviour: what stretches.
    std::vector<Ref<Transform>> stretched_;
};

}  // namespace ka
