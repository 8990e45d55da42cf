/*
 * Attaches a virtual joystick to SDL and writes axis and button values to it, which come back as
 * ordinary controller events. deliverEvents pumps those events through a translator, so a value
 * set here reaches Input only after that call. The translator must first see the added event, or
 * it ignores the pad's input.
 */
#include "platform/input/VirtualPad.h"

#include <SDL.h>
#include <algorithm>
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInputTranslator.h"

namespace ka {
namespace {

// Clamping first keeps the cast in range: 1 gives 32767, -1 gives -32767, and 2 is treated as 1.
Sint16 axisValue(float value) { return static_cast<Sint16>(std::clamp(value, -1.0f, 1.0f) * 32767.0f); }

}  // namespace

// If the subsystem or the device fails, the error is logged and joystick_ stays null, which turns
// setStick and pressStart into no-ops.
VirtualPad::VirtualPad() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) {
        Log::error(std::string("No game pads: ") + SDL_GetError());
        return;
    }
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Knockabout virtual pad";
    device_ = SDL_JoystickAttachVirtualEx(&desc);
    if (device_ < 0) {
        Log::error(std::string("No virtual pad: ") + SDL_GetError());
        return;
    }
    joystick_ = SDL_JoystickOpen(device_);
}

VirtualPad::~VirtualPad() {
    unplug();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void VirtualPad::setStick(bool right, Vec2 value) {
    auto* joystick = static_cast<SDL_Joystick*>(joystick_);
    if (!joystick) return;
    SDL_JoystickSetVirtualAxis(joystick, right ? SDL_CONTROLLER_AXIS_RIGHTX : SDL_CONTROLLER_AXIS_LEFTX,
                               axisValue(value.x));
    // SDL's y axis points down; the translator negates it again, so a stick pushed up arrives as
    // up.
    SDL_JoystickSetVirtualAxis(joystick, right ? SDL_CONTROLLER_AXIS_RIGHTY : SDL_CONTROLLER_AXIS_LEFTY,
                               axisValue(-value.y));
}

void VirtualPad::pressStart(bool down) {
    if (auto* joystick = static_cast<SDL_Joystick*>(joystick_)) {
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, down ? 1 : 0);
    }
}

// The joystick is closed before its device is detached. Resetting both fields lets the destructor
// call this again after an explicit unplug.
void VirtualPad::unplug() {
    if (joystick_) SDL_JoystickClose(static_cast<SDL_Joystick*>(joystick_));
    joystick_ = nullptr;
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    device_ = -1;
}

void VirtualPad::deliverEvents(SdlInputTranslator& translator, Input& input) {
    // The updates turn the values set since the last call into queued events, which the loop then
    // drains.
    SDL_JoystickUpdate();
    SDL_GameControllerUpdate();
    SDL_Event event;
    SdlInputTranslator::Sizes sizes{{1280, 720}, {1280, 720}};
    while (SDL_PollEvent(&event)) translator.translate(event, input, sizes);
}

}  // namespace ka
