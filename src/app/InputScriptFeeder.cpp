#include "app/InputScriptFeeder.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace ka {

InputScriptFeeder::InputScriptFeeder(const InputScript& script, FrontEnd* inner)
    : script_(script), inner_(inner), fingers_(kFirstFingerId) {}

void InputScriptFeeder::pollInput(Engine& engine) {
    if (inner_) inner_->pollInput(engine);
    const std::vector<InputScript::Change>& changes = script_.changes();
    // The frame's steps start at stepCount(); a headless frame is one step.
    // A press, a release or a key is the frame's last change: the next one waits for the next
    // frame, so that a press and its release of one step make a click.
    while (nextChange_ < changes.size() && changes[nextChange_].step <= static_cast<int>(engine.stepCount())) {
        const InputScript::Change& change = changes[nextChange_++];
        if (change.kind != InputScript::Kind::Stick) {
            deliver(engine, change);
            break;
        }
        fingers_.hold(change.stick, change.value);
    }
    if (placesFingers_) fingers_.place(engine);
}

Vec2 InputScriptFeeder::screenPoint(Engine& engine, Vec2 fractions) {
    Vec2 screen = Canvas::outputSize(engine.scene());
    return {fractions.x * screen.x, fractions.y * screen.y};
}

void InputScriptFeeder::deliver(Engine& engine, const InputScript::Change& press) {
    Input& input = engine.input();
    switch (press.kind) {
        case InputScript::Kind::Press:
            input.injectTouch(kPressFingerId, TouchAction::Down, screenPoint(engine, press.at));
            break;
        case InputScript::Kind::Release:
            input.injectTouch(kPressFingerId, TouchAction::Up, screenPoint(engine, press.at));
            break;
        case InputScript::Kind::Key:
            if (press.key == "back") {
                input.injectKey(Key::Back);
            } else {
                // Down and up within the frame: a tap.
                input.keys().setDown(Keys::fromName(press.key), true);
                input.keys().setDown(Keys::fromName(press.key), false);
            }
            break;
        case InputScript::Kind::Stick:
            break;
    }
}

void InputScriptFeeder::present(Engine& engine) {
    if (inner_) inner_->present(engine);
}

}  // namespace ka
