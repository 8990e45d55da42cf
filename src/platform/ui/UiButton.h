#pragma once
#include <functional>
#include "platform/Behaviour.h"
#include "platform/ui/PointerHandler.h"

namespace ka {

// Makes its object's image a button: a finger that goes down on it and lifts while still over
// it presses it.
class UiButton : public Behaviour, public PointerHandler {
public:
    std::function<void()> onClick;

    void onPointerUp(const PointerEvent& event) override;
};

}  // namespace ka
