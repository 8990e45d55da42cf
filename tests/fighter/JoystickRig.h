#pragma once
#include "Harness.h"
#include "fighter/TouchJoystick.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace ka::test {

// A screen canvas (the 1280 x 720 headless output) to put pads on, and fingers to touch them.
class JoystickRig {
public:
    static constexpr Vec2 kScreen = Canvas::kHeadlessOutput;

    struct PadParts {
        bool image = true;
        bool knob = true;
        bool knobImage = true;
    };

    JoystickRig() {
        h.build([&](Scene& s) { canvas = &s.createObject("Canvas").addComponent<Canvas>(); });
    }

    // A square pad of the given size centred at a screen point, with its knob as first child.
    template <class Stick>
    Stick& pad(Vec2 centre, float size, PadParts parts = {}) {
        Stick* stick = nullptr;
        h.build([&](Scene& s) {
            GameObject& base = s.createObject("Pad", &canvas->transform());
            auto& rect = base.addComponent<RectTransform>();
            rect.sizeDelta = {size, size};
            rect.setPosition(centre);
            if (parts.image) base.addComponent<UiImage>();
            if (parts.knob) {
                GameObject& knob = s.createObject("Knob", &base.transform());
                knob.addComponent<RectTransform>().sizeDelta = {size / 2, size / 2};
                if (parts.knobImage) knob.addComponent<UiImage>().raycastTarget = false;
            }
            stick = &base.addComponent<Stick>();
        });
        return *stick;
    }

    static RectTransform& rectOf(const Component& c) { return *c.gameObject().getComponent<RectTransform>(); }
    static Vec2 centreOf(const Component& c) { return rectOf(c).canvasRect().center(); }
    static Vec2 knobOffset(const TouchJoystick& stick) {
        return stick.joystickKnobImage->rectTransform()->anchoredPosition;
    }

    // Runs the pending start-ups, so that the pads are ready for the next finger.
    void settle() { h.frame(); }

    void down(int finger, Vec2 at) { touch(finger, TouchAction::Down, at); }
    void move(int finger, Vec2 at) { touch(finger, TouchAction::Move, at); }
    void up(int finger, Vec2 at) { touch(finger, TouchAction::Up, at); }

    Harness h;
    Canvas* canvas = nullptr;

private:
    // One frame per finger event, so that each is its own down, drag or up.
    void touch(int finger, TouchAction action, Vec2 at) {
        h.engine().input().injectTouch(finger, action, at);
        h.frame();
    }
};

}  // namespace ka::test
