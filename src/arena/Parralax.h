#pragma once
#include "platform/Behaviour.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ka {

class GameObject;
class Line;

// A parallax layer: moves against the camera's travel by Speed, so that it seems farther away;
// it can take the sky's start colour.
class Parralax : public Behaviour {
public:
    Ref<GameObject> Camera;
    Ref<Line> Background;
    Vec2 ActualCamPos;
    Vec2 PastCamPos;
    float Speed = 0;
    bool AdaptColor = false;

    static constexpr double kColourDelay = 0.04;

    void start() override;
    void physicsStep() override;
};

}  // namespace ka
