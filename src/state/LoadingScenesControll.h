#pragma once
#include <string>
#include "platform/Behaviour.h"

namespace ka {

// Waits a few real seconds (the frame time, which nothing slows), then loads the next scene.
class LoadingScenesControll : public Behaviour {
public:
    static constexpr float kWaitSeconds = 5;
    // Far beyond any wait, so that the load is asked for only once.
    static constexpr float kAfterLoad = 150;

    std::string NextScenes;
    float countTime = kWaitSeconds;

    void onEnable() override;
    void frame() override;
};

}  // namespace ka
