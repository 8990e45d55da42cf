#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class PlayerDirection;
class SpriteRenderer;

// Flips a sprite to face the fighter's last direction of travel, checked a few times a second.
class SkinOrientation : public Behaviour {
public:
    Ref<PlayerDirection> dir;
    Ref<SpriteRenderer> skin;
    // +1 or -1: the way the sprite is drawn.
    float orientation = 1;
    // The last non-zero movement direction.
    Vec2 direction;

    void start() override;
    void inclineTime();

private:
    static constexpr double kFirstCheckSeconds = 0.7;
    static constexpr double kCheckIntervalSeconds = 0.4;
    static constexpr float kFacingThreshold = 0.1f;
};

}  // namespace ka
