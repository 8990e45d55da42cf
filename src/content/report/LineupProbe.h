#pragma once
#include <nlohmann/json.hpp>
#include "platform/Behaviour.h"

namespace ka {

// Notes, on the fight's first physics step, what the fight was started with: the arena, and per
// side the weapon drawn, the skin colour, the accessory and the computer's level (null for a human).
// The note outlives the fight, so that a run that went back to the menu still reports it.
class LineupProbe : public Behaviour {
public:
    static inline nlohmann::json lastFight;

    void physicsStep() override;
};

}  // namespace ka
