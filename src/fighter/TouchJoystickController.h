#pragma once
#include <array>
#include <optional>
#include <string_view>
#include "fighter/TouchJoystick.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/ui/UiImage.h"

namespace ka {

struct Touch;

// What the touch controllers share: a pad that jumps under a finger touching down on its half of
// the screen (or, for a fixed stick, shows when the finger lands on it), and that hides again
// when that finger lifts unless it is always visible. The stick values still come only from the
// pad's own pointer events.
class TouchJoystickController : public Behaviour {
public:
    void physicsStep() override;

protected:
    // One half's fields of the concrete controller.
    struct PadHalf {
        Ref<UiImage>& backgroundImage;
        bool& alwaysVisible;
        Ref<UiImage>& handleImage;
        int& fingerId;
        TouchJoystick* stick;
    };
    // One entry per pad of the set; a fixed list, so that a step allocates nothing.
    using PadHalves = std::array<std::optional<PadHalf>, 2>;
    virtual PadHalves halves() = 0;

    // Links one half's stick and knob and shows them per the flag; false (with its log line)
    // when the pad has no stick of that kind or no knob.
    template <class Stick>
    static bool startHalf(const Ref<UiImage>& background, Ref<Stick>& stick, Ref<UiImage>& handle, bool alwaysVisible,
                          std::string_view noStickLine, std::string_view noHandleLine);
    // Called when every half started: until then the controller does nothing.
    void markReady() { ready_ = true; }

private:
    static bool reachesPad(const PadHalf& half, const Touch& touch);
    void touchBegan(PadHalf& half, const Touch& touch);
    static void show(const PadHalf& half, bool visible);

    bool ready_ = false;
};

template <class Stick>
bool TouchJoystickController::startHalf(const Ref<UiImage>& background, Ref<Stick>& stick, Ref<UiImage>& handle,
                                        bool alwaysVisible, std::string_view noStickLine,
                                        std::string_view noHandleLine) {
    UiImage* pad = background.get();
    stick = pad ? pad->gameObject().template getComponent<Stick>() : nullptr;
    if (!stick) {
        Log::error(noStickLine);
        return false;
    }
    pad->setEnabled(alwaysVisible);
    const auto& children = pad->transform().children();
    UiImage* knob = children.empty() ? nullptr : children.front()->gameObject().getComponent<UiImage>();
    handle = knob;
    if (!knob) {
        Log::error(noHandleLine);
        return false;
    }
    knob->setEnabled(alwaysVisible);
    return true;
}

}  // namespace ka
