#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;
class SpriteRenderer;

// The station's alarm: each light turns red while its train is within 80 of the station's middle
// and dim green while it is away.
class GareManager : public Behaviour {
public:
    Ref<GameObject> Train1;
    Ref<GameObject> Train2;
    // Carry a sprite renderer each: the upper light follows Train1, the lower Train2.
    Ref<GameObject> AlarmeHaut;
    Ref<GameObject> AlarmeBas;

    static constexpr float kNear = 80;
    static constexpr Color kAway{0, 0.2f, 0, 0.3f};
    static constexpr Color kComing{1, 0, 0, 0.3f};

    void start() override;
    void frame() override;

private:
    Ref<SpriteRenderer> upper_;
    Ref<SpriteRenderer> lower_;
};

}  // namespace ka
