#include "app/InputScriptFeeder.h"

#include "platform/Engine.h"

namespace ka {

InputScriptFeeder::InputScriptFeeder(const InputScript& script, FrontEnd* inner)
    : script_(script), inner_(inner), fingers_(kFirstFingerId) {}

void InputScriptFeeder::pollInput(Engine& engine) {
    if (inner_) inner_->pollInput(engine);
    const std::vector<InputScript::Change>& changes = script_.changes();
    // The frame's steps start at stepCount(); a headless frame is one step.
    while (nextChange_ < changes.size() && changes[nextChange_].step <= static_cast<int>(engine.stepCount())) {
        const InputScript::Change& change = changes[nextChange_++];
        fingers_.hold(change.stick, change.value);
    }
    if (placesFingers_) fingers_.place(engine);
}

void InputScriptFeeder::present(Engine& engine) {
    if (inner_) inner_->present(engine);
}

}  // namespace ka
